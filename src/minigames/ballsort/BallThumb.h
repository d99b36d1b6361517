#pragma once

#include "minigames/ballsort/ThemeThumb.h"

namespace vx {

class BallImage;

/// A ball theme's cell: nine of its colours.
class BallThumb : public ThemeThumb {
public:
    void showThumb(const BallImage& theme);
    void Choose() override;
    std::string ClaimTitle() const override { return "New BALL unlocked"; }
};

}  // namespace vx
