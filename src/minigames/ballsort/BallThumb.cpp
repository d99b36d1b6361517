/*
 * Fills the cell's pictures B1 to B9 from the start of the theme's list, or fewer if the list is
 * shorter, and passes the kept id on when chosen.
 */
#include "minigames/ballsort/BallThumb.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "minigames/ballsort/BallImage.h"
#include "minigames/ballsort/ThemeManager.h"

namespace vx {

VX_REGISTER(BallThumb);

void BallThumb::showThumb(const BallImage& theme) {
    id = theme.id;
    for (int i = 0; i < 9 && i < std::ssize(theme.listSprite); ++i) {
        Show(fmt::format("B{}", i + 1), theme.listSprite[i].Id());
    }
}

void BallThumb::Choose() {
    if (manager) manager->chooseBall(id);
}

}  // namespace vx
