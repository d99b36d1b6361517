#include "minigames/ballsort/TubeImage.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "minigames/ballsort/LevelJson.h"

namespace vx {

VX_REGISTER(TubeImage);

void TubeImage::Describe(Fields& f) {
    f.Require("listSprite", listSprite);
    f.Require("id", id);
}

void TubeImage::Validate() const {
    Expect(std::ssize(listSprite) >= LevelJson::MAX_HEIGHT, "a tube theme needs a picture for each capacity up to {}",
           LevelJson::MAX_HEIGHT);
}

}  // namespace vx
