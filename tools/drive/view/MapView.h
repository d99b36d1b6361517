#pragma once

#include "drive/view/Exhibit.h"

namespace vx::drive {

/// A layout from above with its grid and things marked, or, given points, as the player sees it at each.
Bitmap ViewMap(Driver& driver, const std::string& layoutId, const ViewOptions& options);

}  // namespace vx::drive
