#pragma once

#include <string>

#include "core/services/VazuzeUtils.h"

namespace vx {

/// Floor 0 is the "1st".
inline std::string FloorName(int floor) {
    return std::to_string(floor + 1) + VazuzeUtils::GetOrdinalNumber(floor);
}

}  // namespace vx
