#pragma once

#include "platform/Platform.h"
#include "platform/desktop/BootClock.h"
#include "platform/desktop/DesktopDevice.h"

namespace vx {

/// The platform that players get on Linux.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform(const Path& folder, Configuration values);

    /// The usual place for the player's files: "vornix" in $XDG_DATA_HOME or ~/.local/share.
    static Path UserFolder();

    Clock& GetClock() override { return _clock; }
    Device& GetDevice() override { return _device; }

private:
    BootClock _clock;
    DesktopDevice _device;
};

}  // namespace vx
