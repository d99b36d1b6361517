/*
 * Checks a tube theme's pictures against the greatest height in LevelJson.
 */
#include "minigames/ballsort/TubeImage.h"

#include "engine/fields/Fields.h"
#include "minigames/ballsort/LevelJson.h"

namespace vx {

VX_REGISTER(TubeImage);

void TubeImage::Validate() const {
    ExpectPictures(LevelJson::MAX_HEIGHT, "capacity");
}

}  // namespace vx
