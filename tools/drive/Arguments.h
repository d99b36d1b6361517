#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace vx::drive {

/// The words of a command, taken one by one. Taking one that is missing or of the wrong form throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    /// Up to the next space, or a text in double quotes.
    std::string Word();
    /// All that is left, as it was written.
    std::string Rest();
    /// All that is left, as a name or path that may hold spaces and may be in double quotes.
    std::string Name();
    double Number();
    /// A number that is not negative.
    double Seconds();
    Vec2 Point();
    /// "on" or "off".
    bool Switch();
    /// Throws when words are left. Call it before acting, so that a mistyped command changes nothing.
    void End() const;

private:
    void Skip(std::size_t count);

    std::string_view _rest;
};

}  // namespace vx::drive
