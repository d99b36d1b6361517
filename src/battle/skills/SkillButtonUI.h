#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class SkillPopup;

/// A creature's active skill on a screen that lists its skills: the icon, the name, and a popup to explain it.
class SkillButtonUI : public Component {
public:
    Ref<Image> image;
    Ref<Label> skillName;
    int id = 0;
    /// None on the catch panel: there a tap does nothing.
    Ref<SkillPopup> skillPopup;
    int mID = 0;

    void Describe(Fields& f) override;

    /// Shows skill `id` of creature `monsterID`.
    void InitSkill(int id, SkillPopup* skillPopup, int monsterID);
    void OnClick_OpenSkillPanel();
    void SetSkillName(bool vl);
};

}  // namespace vx
