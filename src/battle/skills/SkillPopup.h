#pragma once

#include "ui/BasePopup.h"

namespace vx {

class Image;
class Label;
class SkillDataSO;

/// An active skill's icon in a creature's element, its name and what it does.
class SkillPopup : public BasePopup {
public:
    int id = 0;
    const SkillDataSO* skillData = nullptr;
    Ref<Image> skillImage;
    Ref<Label> nameTxt;
    Ref<Label> descriptionTxt;

    void Describe(Fields& f) override;

    /// Shows skill `id` as creature `monsterID` would use it.
    void Init(int id, int monsterID);
    void OnClick_CloseSkillPopup();
};

}  // namespace vx
