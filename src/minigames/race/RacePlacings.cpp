#include "minigames/race/RacePlacings.h"

namespace vx {

void RacePlacings::Complete(float enemy1Z, float enemy2Z) {
    if (player == 0) player = 3;
    if (enemy1 == 0 && enemy2 == 0) {
        const int better = player == 1 ? 2 : 1;
        const bool isEnemy1Ahead = enemy1Z >= enemy2Z;
        (isEnemy1Ahead ? enemy1 : enemy2) = better;
        (isEnemy1Ahead ? enemy2 : enemy1) = 6 - player - better;
        return;
    }
    // One opponent is still running: it takes the place that nobody holds.
    int& unplaced = enemy1 == 0 ? enemy1 : enemy2;
    if (unplaced == 0) unplaced = 6 - player - enemy1 - enemy2;
}

}  // namespace vx
