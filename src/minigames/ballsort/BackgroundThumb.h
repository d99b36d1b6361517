#pragma once

#include "minigames/ballsort/ThemeThumb.h"

namespace vx {

class BackgroundImage;

/// A background's cell: the picture itself.
class BackgroundThumb : public ThemeThumb {
public:
    void showThumb(const BackgroundImage& theme);
    void Choose() override;
    std::string ClaimTitle() const override { return "New BACKGROUND unlocked"; }
};

}  // namespace vx
