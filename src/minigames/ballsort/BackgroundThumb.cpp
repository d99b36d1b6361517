/*
 * Fills the cell with a theme's picture and keeps its id, which a choice passes to the manager
 * when one is set.
 */
#include "minigames/ballsort/BackgroundThumb.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "minigames/ballsort/BackgroundImage.h"
#include "minigames/ballsort/ThemeManager.h"

namespace vx {

VX_REGISTER(BackgroundThumb);

void BackgroundThumb::showThumb(const BackgroundImage& theme) {
    id = theme.id;
    Show("Button/B1", theme.sprite.Id());
}

void BackgroundThumb::Choose() {
    if (manager) manager->chooseBG(id);
}

}  // namespace vx
