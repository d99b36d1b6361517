#pragma once

#include "minigames/ballsort/ThemeThumb.h"

namespace vx {

class TubeImage;

/// A tube theme's cell: three tubes of capacity 3.
class TubeThumb : public ThemeThumb {
public:
    void showThumb(const TubeImage& theme);
    void Choose() override;
    std::string ClaimTitle() const override { return "New TUBE unlocked"; }
};

}  // namespace vx
