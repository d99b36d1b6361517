#include "battle/ui/MonsterCardSelection.h"

#include "battle/ui/BattleScreen.h"
#include "battle/ui/ZKRGuiManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx::ZKR {

VX_REGISTER(MonsterCardSelection);

void MonsterCardSelection::Init(int id, int level, int uniqueId) {
    isPlayerCard = true;
    MonsterCardBase::Init(id, level, uniqueId);
}

void MonsterCardSelection::OnClick_Event() {
    if (CanPick()) return;
    SelectMonster();
    card->GetObject().SetActive(false);
}

void MonsterCardSelection::SelectMonster() {
    // The first battle's pointer led here; it lets go by itself, as putting it back on this card, which hides now,
    // would hold the fight behind an overlay over nothing.
    ZKRGuiManager::Instance()->battleScreen->SelectMonster(uniqueId);
}

}  // namespace vx::ZKR
