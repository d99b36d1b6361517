/*
 * Loads a theme's required pictures and id, and lets derived themes check that indexes 0 to count
 * - 1 all have an entry.
 */
#include "minigames/ballsort/PictureTheme.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"

namespace vx {

void PictureTheme::Describe(Fields& f) {
    f.Require("listSprite", listSprite);
    f.Require("id", id);
}

void PictureTheme::ExpectPictures(int count, std::string_view what) const {
    Expect(std::ssize(listSprite) >= count, "theme \"{}\" needs a picture for each {} up to {}", id, what, count);
}

}  // namespace vx
