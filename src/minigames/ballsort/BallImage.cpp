/*
 * Validation expects as many pictures as LevelJson::MAX_COLOURS.
 */
#include "minigames/ballsort/BallImage.h"

#include "engine/fields/Fields.h"
#include "minigames/ballsort/LevelJson.h"

namespace vx {

VX_REGISTER(BallImage);

void BallImage::Validate() const {
    ExpectPictures(LevelJson::MAX_COLOURS, "colour");
}

}  // namespace vx
