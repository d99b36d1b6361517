/*
 * Game time stands at zero from the moment this popup is enabled until one of its two buttons sets
 * a new scale.
 */
#include "battle/ui/BattlePausePopup.h"

#include "battle/state/BattleState.h"
#include "battle/ui/InGamePanel.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(BattlePausePopup);

void BattlePausePopup::Describe(Fields& f) {
    f.Operation("OnClick_Continue", this, &BattlePausePopup::OnClick_Continue);
    f.Operation("OnClick_RunAway", this, &BattlePausePopup::OnClick_RunAway);
}

void BattlePausePopup::OnEnable() {
    // Waits that count in game seconds, such as the pending hide of the attack panel, stand still
    // too.
    Time::SetScale(0);
}

void BattlePausePopup::OnClick_Continue() {
    SetActive(false);
    Time::SetScale(ZKR::InGamePanel::StoredBattleSpeed());
}

void BattlePausePopup::OnClick_RunAway() {
    SetActive(false);
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.battleState->RunAwayInBattle();
    scene.ReturnFromBattle();
    // Set last, so that 1 is the scale left standing after the two calls above.
    Time::SetScale(1);
}

}  // namespace vx
