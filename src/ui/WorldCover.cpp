/*
 * Reaches the marker tracker and the gameplay scene through their singletons, checking that each
 * exists before it changes anything.
 */
#include "ui/WorldCover.h"

#include "ui/markers/OffscreenMarkersCameraScript.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void WorldCover::SetMarkersShown(bool areShown) {
    if (const auto tracker = OffscreenMarkersCameraScript::Instance()) tracker->SetCanDraw(areShown);
}

void WorldCover::SetFrozen(bool isFrozen) {
    if (GameplaySceneManager::CheckIfExist()) GameplaySceneManager::Instance()->worldSpeed = isFrozen ? 0 : 1;
}

}  // namespace vx
