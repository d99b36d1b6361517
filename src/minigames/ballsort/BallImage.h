#pragma once

#include "minigames/ballsort/PictureTheme.h"

namespace vx {

/// A ball theme: one picture per colour.
class BallImage : public PictureTheme {
public:
    void Validate() const override;
};

}  // namespace vx
