#pragma once

#include "platform/Platform.h"
#include "platform/scripted/ScriptedClock.h"
#include "platform/scripted/ScriptedDevice.h"

namespace vx {

/// The platform of the driver and the tests: the clock and the device are in the caller's hands, files and HTTP are
/// real.
class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(const Path& folder, Configuration values = {}) : Platform(folder, std::move(values)) {}

    ScriptedClock& GetClock() override { return _clock; }
    ScriptedDevice& GetDevice() override { return _device; }

    /// Takes the device off the network, for reachability and for requests alike, or puts it back.
    void SetOnline(bool isOnline);

    /// Also advances the clock by the frame's length.
    void Update(double realSeconds) override;

private:
    ScriptedClock _clock;
    ScriptedDevice _device;
    bool _isServerSlow = false;
};

}  // namespace vx
