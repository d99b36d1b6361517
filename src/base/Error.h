#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace vx {

/// The one exception type. Its text is a single line that a person can act on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an Error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> cause, Args&&... args) {
    throw Error(fmt::format(cause, std::forward<Args>(args)...));
}

/// Throws an Error unless the condition holds.
template <class... Args>
void Expect(bool condition, fmt::format_string<Args...> cause, Args&&... args) {
    if (!condition) Fail(cause, std::forward<Args>(args)...);
}

/// Runs `work`; an error leaving it gets "place: " put in front, so nested calls spell out where it arose.
template <class Place, class Work>
decltype(auto) At(const Place& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

}  // namespace vx
