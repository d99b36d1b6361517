#pragma once

#include "base/Files.h"
#include "platform/Clock.h"

namespace vx {

/// Tells the time as the moment the machine started plus how long it has been up. That moment is taken from the
/// device's clock once per boot and kept in a file, so setting the clock, even between two runs, moves nothing.
class BootClock : public Clock {
public:
    /// What the operating system reports.
    struct Machine {
        /// Differs from one boot to the next; empty when it cannot be told.
        std::string bootId;
        TimeSpan (*uptime)();
        DateTime (*utcNow)();

        static Machine This();
    };

    explicit BootClock(const Path& file, Machine machine = Machine::This());

    DateTime UtcNow() const override { return _bootTime + _machine.uptime(); }
    DateTime DeviceUtcNow() const override { return _machine.utcNow(); }
    TimeZone Zone() const override { return _zone; }

private:
    Machine _machine;
    TimeZone _zone = TimeZone::System();
    DateTime _bootTime;
};

}  // namespace vx
