/*
 * Moves the racers' marks along the straight line between two scene points; Init puts the player's
 * and both enemies' marks at the start.
 */
#include "minigames/race/MonsterRaceProgress.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MonsterRaceProgress);

void MonsterRaceProgress::Describe(Fields& f) {
    f.Require("startPoint", startPoint);
    f.Require("finishPoint", finishPoint);
    f.Require("playerPoint", playerPoint);
    f.Require("enemy1Point", enemy1Point);
    f.Require("enemy2Point", enemy2Point);
}

void MonsterRaceProgress::Init() {
    for (Object* mark : {playerPoint.Get(), enemy1Point.Get(), enemy2Point.Get()}) Place(*mark, 0);
}

void MonsterRaceProgress::Place(Object& mark, float progress) const {
    // Clamped so that a mark never leaves the line: progress 1.2 still lands on the finish point.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    mark.SetPosition(startPoint->Position() + (finishPoint->Position() - startPoint->Position()) * t);
}

}  // namespace vx
