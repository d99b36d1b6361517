/*
 * Sets up the desktop's clock and device for a data folder, and finds the default folder from the
 * environment.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>

#include "base/Error.h"

namespace vx {

// The base has taken over values by the time the members are built, so the device is set up from
// the base's configuration.
DesktopPlatform::DesktopPlatform(const Path& folder, Configuration values)
    : Platform(folder, std::move(values)), _clock(folder / "clock.txt"), _device(configuration.HasNetworkAddress()) {}

Path DesktopPlatform::UserFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    // A relative path here is passed over as if it were unset.
    if (shared && Path(shared).is_absolute()) return Path(shared) / "vornix";
    const char* home = std::getenv("HOME");
    Expect(home && *home, "HOME is not set: name a data folder with --data-dir");
    return Path(home) / ".local/share/vornix";
}

}  // namespace vx
