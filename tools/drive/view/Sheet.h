#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vx::drive {

/// A picture with the line that goes under it.
struct Cell {
    Bitmap picture;
    std::string caption;
};

/// Lays pictures of one size out in rows, each above its caption.
Bitmap ContactSheet(const std::vector<Cell>& cells, int columns);

}  // namespace vx::drive
