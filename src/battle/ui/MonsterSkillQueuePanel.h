#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

/// One status icon over a creature, with the turns it has left.
class MonsterSkillQueuePanel : public Component {
public:
    Ref<Image> icon;
    /// Shows the entry's second icon, when it has one.
    Ref<Image> icon2;
    Ref<Label> countTxt;
    /// The passive entry that it shows.
    int ID = 0;
    int TurnCount = 0;

    void Describe(Fields& f) override;

    void Init(int id, float turnLeft);
    /// One turn less, while any is left.
    void UseSkill();
    void UpdateSkillTurnRemain(int numb);

private:
    static constexpr float COUNT_SECONDS = 1;

    int _shownCount = 0;
};

}  // namespace vx
