#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// Keeps a screen in front of the game while the device is offline. It outlives scene loads.
class ConnectionController : public Singleton<ConnectionController> {
public:
    static constexpr float TIME_DELAY_COUNTER = 1;

    Ref<Object> internetCheckingScreen;

    void Describe(Fields& f) override;

    /// Does nothing while the device is still offline.
    void OnClick_CloseInternetCheckScreen();

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
    void OnEnable() override { StartRoutine(IECheckConnection()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine IECheckConnection();
};

}  // namespace vx
