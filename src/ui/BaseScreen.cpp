#include "ui/BaseScreen.h"

#include "core/services/IngameTimeCounter.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BaseScreen);

bool BaseScreen::IsDestroyedWhenHidden() const {
    return _screenAsset && _screenAsset->disableMode == GUIScreenDisableMode::DestroyAfterSecond;
}

void BaseScreen::OnEnable() {
    if (IsDestroyedWhenHidden())
        IngameTimeCounter::Instance()->RemoveEventCounterCallBack(this, &BaseScreen::CountDown);
}

void BaseScreen::OnDisable() {
    // One that is still switched on goes with its whole scene: for good, or under a minigame from which it is to
    // return.
    if (!IsDestroyedWhenHidden() || IsActive()) return;
    _timeDestroyCountdown = static_cast<float>(_screenAsset->destroyAfterTime);
    IngameTimeCounter::Instance()->AddEventCounterCallBack(this, &BaseScreen::CountDown);
}

void BaseScreen::CountDown(float seconds) {
    _timeDestroyCountdown -= seconds;
    if (_timeDestroyCountdown > 0) return;
    IngameTimeCounter::Instance()->RemoveEventCounterCallBack(this, &BaseScreen::CountDown);
    GetObject().Destroy();
}

}  // namespace vx
