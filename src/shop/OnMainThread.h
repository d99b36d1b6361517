#pragma once

#include "platform/Platform.h"

namespace vx {

/// Wraps a callback for a service that may answer on any thread: the whole call is queued for the main one.
template <class Callback>
auto OnMainThread(Callback callback) {
    return [&dispatcher = Platform::Get().dispatcher, callback = std::move(callback)](const auto&... args) {
        dispatcher.Enqueue([callback = callback, args...]() mutable { callback(args...); });
    };
}

}  // namespace vx
