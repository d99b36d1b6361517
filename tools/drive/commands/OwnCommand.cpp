#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"

namespace vx::drive {
namespace {

/// Adds creatures of one species at one stored level to the collection, as a catch would: `own 14 9 500`.
Json Own(Driver& driver, Arguments& arguments) {
    const int id = static_cast<int>(arguments.Number());
    const int level = static_cast<int>(arguments.Number());
    const int count = arguments.IsEmpty() ? 1 : static_cast<int>(arguments.Number());
    Expect(DataConfigManager::Instance()->FindMonsterDataConfig(id) != nullptr, "{} is no species", id);
    Expect(level >= 0 && level < MonsterDataConfig::LEVEL_COUNT, "{} is no level", level);
    Expect(count > 0, "it needs a count above 0");
    for (int i = 0; i < count; ++i) UserData().AddMonster(id, level, false);
    driver.Step();
    return {};
}

const bool registered = AddCommand("own", Own);

}  // namespace
}  // namespace vx::drive
