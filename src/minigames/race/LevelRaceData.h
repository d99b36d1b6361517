#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "minigames/race/MonsterRaceConstants.h"

namespace vx {

class Fields;

/// One middle module of a track, by its key in the module set.
struct ModuleRaceData {
    std::string key;

    void Describe(Fields& f);
};

/// One obstacle creature, by its key, placed relative to the obstacle holder.
struct ModuleMonsterData {
    std::string key;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};

    void Describe(Fields& f);
};

/// A track as its level file holds it.
struct LevelRaceData {
    MapRaceType mapRaceType = MapRaceType::Map1;
    /// The lower and upper bound of the opponents' switch delay, in seconds.
    Vec2 aiSwitchTimeInterval{0};
    /// Indices into the racer registry; every side gets one racer per entry, and the first one starts.
    std::vector<int> monsterRaces;
    std::vector<ModuleMonsterData> moduleMonsterDatas;
    std::vector<ModuleRaceData> moduleRaceDatas;

    void Describe(Fields& f);

    /// A level file is zlib over the record's JSON. Throws an Error that says what is wrong with it.
    static LevelRaceData Read(std::string_view bytes);
    static std::string Write(const LevelRaceData& level);
};

}  // namespace vx
