#pragma once

#include "minigames/ballsort/PictureTheme.h"

namespace vx {

/// A tube theme: one picture per capacity, from 1.
class TubeImage : public PictureTheme {
public:
    void Validate() const override;
};

}  // namespace vx
