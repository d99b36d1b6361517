/*
 * Shows a passive entry's icons and counts its remaining turns down or up with a short number
 * animation. Init sets both counters at once; later changes update TurnCount immediately while the
 * label catches up.
 */
#include "battle/ui/MonsterSkillQueuePanel.h"

#include "base/Format.h"
#include "core/data/DatasSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(MonsterSkillQueuePanel);

void MonsterSkillQueuePanel::Describe(Fields& f) {
    f.Require("icon", icon);
    f.Require("icon2", icon2);
    f.Require("countTxt", countTxt);
}

void MonsterSkillQueuePanel::Init(int id, float turnLeft) {
    ID = id;
    const UserMonsterPassiveSkillDataRuntime& entry = DatasSO::Instance()->GetPassiveSkillDataRuntime(id);
    icon->SetSprite(entry.mainIcon);
    icon2->SetActive(static_cast<bool>(entry.subIcon));
    if (entry.subIcon) icon2->SetSprite(entry.subIcon);
    // The fraction is dropped, so 2.9 turns show as 2.
    TurnCount = static_cast<int>(turnLeft);
    _shownCount = TurnCount;
    countTxt->SetText(ToText(TurnCount));
}

void MonsterSkillQueuePanel::UseSkill() {
    if (TurnCount > 0) UpdateSkillTurnRemain(-1);
}

void MonsterSkillQueuePanel::UpdateSkillTurnRemain(int numb) {
    TurnCount += numb;
    Tweens::Kill(*this);
    // Starts from the number on screen, not from the old total. If a change from 5 to 3 is cut
    // short at 4 by another -1, the label runs on from 4 to 2 without a jump.
    Tweens::Value(*this, _shownCount, TurnCount, COUNT_SECONDS, [this](int shown) {
        _shownCount = shown;
        countTxt->SetText(ToText(shown));
    });
}

}  // namespace vx
