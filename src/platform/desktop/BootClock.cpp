/*
 * Settles the moment of boot: the stored one if the file's boot id matches the machine's,
 * otherwise the device's clock minus the uptime, which is then written back for later runs.
 */
#include "platform/desktop/BootClock.h"

#include <ctime>
#include <fstream>

#include "base/Log.h"

namespace vx {
namespace {

constexpr int NANOSECONDS_PER_TICK = 100;

TimeSpan Read(clockid_t clock) {
    timespec reading{};
    clock_gettime(clock, &reading);
    // The division drops what is less than a tick: 250 ns adds 2 ticks.
    return TimeSpan(reading.tv_sec * TimeSpan::TICKS_PER_SECOND + reading.tv_nsec / NANOSECONDS_PER_TICK);
}

}  // namespace

BootClock::Machine BootClock::Machine::This() {
    // Unlike the monotonic clock, the boot clock goes on while the machine sleeps.
    Machine machine{.uptime = [] { return Read(CLOCK_BOOTTIME); },
                    .utcNow = [] { return DateTime::FromUnixTime(Read(CLOCK_REALTIME)); }};
    std::ifstream("/proc/sys/kernel/random/boot_id") >> machine.bootId;
    return machine;
}

BootClock::BootClock(const Path& file, Machine machine) : _machine(std::move(machine)) {
    std::string bootId;
    std::int64_t ticks = 0;
    // A missing file, a broken number or another boot's id falls through to a fresh reading. So
    // does an empty machine id, since a word read from the file is not empty.
    if (std::ifstream(file) >> bootId >> ticks && bootId == _machine.bootId) {
        _bootTime = DateTime(ticks, DateTimeKind::Utc);
        return;
    }
    _bootTime = _machine.utcNow() - _machine.uptime();
    Log::Catch("clock", [&] { ReplaceFile(file, fmt::format("{} {}\n", _machine.bootId, _bootTime.Ticks())); });
}

}  // namespace vx
