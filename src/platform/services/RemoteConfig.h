#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace vx {

enum class FetchCompletion { Cancelled, Failed, Completed };

enum class FetchStatus { Success, Pending, Throttled, Error, OtherFailure };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    /// Of the last fetch that succeeded.
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Values that tune the game and can change without a new release.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Answers on the main thread. Only a fetch that succeeds changes the values.
    virtual void FetchAndActivate(std::function<void(FetchCompletion)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;

    /// An absent key reads as false, 0 or empty.
    virtual bool Flag(std::string_view key) const = 0;
    virtual double Number(std::string_view key) const = 0;
    virtual std::string Text(std::string_view key) const = 0;
};

}  // namespace vx
