/*
 * Fills a tube cell and hands its choice to the theme manager by id.
 */
#include "minigames/ballsort/TubeThumb.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "minigames/ballsort/ThemeManager.h"
#include "minigames/ballsort/TubeImage.h"

namespace vx {

VX_REGISTER(TubeThumb);

void TubeThumb::showThumb(const TubeImage& theme) {
    id = theme.id;
    constexpr int SHOWN_CAPACITY = 3;
    // Pictures start at capacity 1, so capacity 3 is at index 2.
    if (std::ssize(theme.listSprite) < SHOWN_CAPACITY) return;
    for (int i = 1; i <= 3; ++i) Show(fmt::format("B{}", i), theme.listSprite[SHOWN_CAPACITY - 1].Id());
}

void TubeThumb::Choose() {
    if (manager) manager->chooseTube(id);
}

}  // namespace vx
