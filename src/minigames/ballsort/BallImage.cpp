#include "minigames/ballsort/BallImage.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "minigames/ballsort/LevelJson.h"

namespace vx {

VX_REGISTER(BallImage);

void BallImage::Describe(Fields& f) {
    f.Require("listSprite", listSprite);
    f.Require("id", id);
}

void BallImage::Validate() const {
    Expect(std::ssize(listSprite) >= LevelJson::MAX_COLOURS, "a ball theme needs a picture for each of the {} colours",
           LevelJson::MAX_COLOURS);
}

}  // namespace vx
