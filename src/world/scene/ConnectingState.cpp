/*
 * Opens the node connect screen for the door set beforehand, and pairs StartConnecting with
 * CompleteConnecting on the player it found at the start.
 */
#include "world/scene/ConnectingState.h"

#include "map/controllers/UnlockableDoor.h"
#include "minigames/nodeconnect/NodeConnectScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void ConnectingState::OnBegin() {
    _player = GameplaySceneManager::Instance()->player;
    // Both callbacks copy the door, so a later SetCurrentUnlockableDoor cannot redirect the win.
    GuiManager::Instance()->ShowNodeConnectScreen([door = _unlockableDoor] {
        GuiManager::Instance()->nodeConnectScreen->SetActionOnWin([door] { door->OnWin(); }, door->id);
    });
    if (_player) _player->StartConnecting();
}

void ConnectingState::OnEnd() {
    if (_player) _player->CompleteConnecting();
}

}  // namespace vx
