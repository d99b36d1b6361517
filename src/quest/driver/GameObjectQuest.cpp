/*
 * Keeps the flags of a quest object that a stage can show, cull and point a marker at.
 */
#include "quest/driver/GameObjectQuest.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(GameObjectQuest);

void GameObjectQuest::Describe(Fields& f) {
    f.Operation("SetNavigate", this, &GameObjectQuest::SetNavigate);
}

void GameObjectQuest::SetActive(bool active) {
    _isActive = active;
    Component::SetActive(active);
}

void GameObjectQuest::InitNavigate(int indicatorID, std::function<void(int)> onChangedNavigate) {
    _indicatorInWorldID = indicatorID;
    _onChangedIndicatorInWorld = std::move(onChangedNavigate);
}

// Unlike SetFirstNavigate, this reports the change with the stored index; before InitNavigate
// there is no callback and only the flag changes.
void GameObjectQuest::SetNavigate(bool val) {
    _isNavigate = val;
    if (_onChangedIndicatorInWorld) _onChangedIndicatorInWorld(_indicatorInWorldID);
}

}  // namespace vx
