#pragma once

namespace vx {

/// Which module set builds a track.
enum class MapRaceType { Map1, Map2, Map3 };

/// The surface under a racer. `Finish` also stands for a racer that has stopped racing for good.
enum class MoveableEnviromentType { Wall, Ground, Water, Air, Finish };

/// The world x of each side's lane.
struct MonsterRaceConstants {
    static constexpr float TRACK_1_X = 2.5f;
    static constexpr float TRACK_2_X = 0;
    static constexpr float TRACK_3_X = -2.5f;
};

}  // namespace vx
