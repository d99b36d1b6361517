#pragma once

#include <string_view>
#include <vector>

#include "base/Json.h"

namespace vx {

/// The application's host on the device: its notifications, review dialog and other calls, reached by method name.
/// Each argument is a text or a whole number.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// Whether there is a host to call at all.
    virtual bool IsBound() const = 0;
    /// A method that the host lacks does nothing.
    virtual void Call(std::string_view method, const std::vector<Json>& arguments) = 0;
    /// False for a method that the host lacks.
    virtual bool CallBool(std::string_view method, const std::vector<Json>& arguments) = 0;
};

}  // namespace vx
