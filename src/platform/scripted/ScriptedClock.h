#pragma once

#include "platform/Clock.h"

namespace vx {

/// A clock that moves only when told to.
class ScriptedClock : public Clock {
public:
    DateTime UtcNow() const override { return _utcNow; }
    DateTime DeviceUtcNow() const override { return _utcNow + deviceError; }
    TimeZone Zone() const override { return zone; }

    void SetNow(DateTime local) { _utcNow = zone.ToUtc(local); }
    void Advance(TimeSpan span) { _utcNow = _utcNow + span; }

    TimeZone zone;
    /// How far the player has set the device's clock ahead.
    TimeSpan deviceError;

private:
    DateTime _utcNow{2025, 6, 2, 12, 0, 0, DateTimeKind::Utc};
};

}  // namespace vx
