#pragma once

namespace vx {

/// Names something by its id.
struct ClassRef {
    int id = 0;
};

}  // namespace vx
