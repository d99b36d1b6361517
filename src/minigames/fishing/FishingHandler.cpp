/*
 * Switches the gameplay scene to fishing as soon as the control is pressed, without waiting for
 * the release.
 */
#include "minigames/fishing/FishingHandler.h"

#include "engine/fields/Fields.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(FishingHandler);

void FishingHandler::OnPointerDown(const Pointer& /*pointer*/) {
    GameplaySceneManager::Instance()->ChangeState(GameState::Fishing);
}

}  // namespace vx
