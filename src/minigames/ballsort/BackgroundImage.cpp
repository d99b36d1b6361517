/*
 * Binds the theme's picture and its id, both as required fields.
 */
#include "minigames/ballsort/BackgroundImage.h"

#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"

namespace vx {

VX_REGISTER(BackgroundImage);

void BackgroundImage::Describe(Fields& f) {
    f.Require("sprite", sprite);
    f.Require("id", id);
}

}  // namespace vx
