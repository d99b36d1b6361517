#pragma once

namespace vx::ZKR {

/// One entry of a battle roster: a saved creature keeps its unique id, a trainer's get 1 to 6, a wild one -1.
struct MonsterConfig {
    int id = 0;
    int level = 0;
    int uniqueID = -1;
};

}  // namespace vx::ZKR
