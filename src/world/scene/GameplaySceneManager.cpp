#include "world/scene/GameplaySceneManager.h"

#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(GameplaySceneManager);

void GameplaySceneManager::Describe(Fields& f) {
    f.Add("guiManager", guiManager);
}

void GameplaySceneManager::ChangeCharacter() {
    // TODO(world): respawn the body.
}

}  // namespace vx
