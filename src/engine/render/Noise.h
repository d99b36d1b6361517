#pragma once

#include "engine/render/Bitmap.h"

namespace vx {

/// The seamless pattern that water is made from. Red is the distance to the walls of rounded cells, green
/// is billowy and blue is smooth.
Bitmap MakeNoise();

}  // namespace vx
