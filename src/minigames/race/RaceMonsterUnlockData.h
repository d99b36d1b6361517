#pragma once

#include "engine/assets/Asset.h"

namespace vx {

class Fields;
class Sprite;

/// The unlock progress that a track shows before and after it is run.
struct RaceMonsterUnlockData {
    Asset<Sprite> unlockSprite;
    float from = 0;
    float to = 0;

    void Describe(Fields& f);
};

}  // namespace vx
