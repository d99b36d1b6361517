/*
 * Lists the fields of a level's records and converts a whole level to compressed JSON and back.
 * Read inflates, parses and then fills the record; Write takes the same steps in reverse.
 */
#include "minigames/race/LevelRaceData.h"

#include "base/Compression.h"
#include "base/Json.h"
#include "engine/fields/Codec.h"
#include "engine/fields/Fields.h"

namespace vx {

void ModuleRaceData::Describe(Fields& f) {
    f.Add("key", key);
}

void ModuleMonsterData::Describe(Fields& f) {
    f.Add("key", key);
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localScale", localScale);
}

// The level file is read and written by these names, so changing one breaks the levels already
// saved.
void LevelRaceData::Describe(Fields& f) {
    f.Add("mapRaceType", mapRaceType);
    f.Add("aiSwitchTimeInterval", aiSwitchTimeInterval);
    f.Add("monsterRaces", monsterRaces);
    f.Add("moduleMonsterDatas", moduleMonsterDatas);
    f.Add("moduleRaceDatas", moduleRaceDatas);
}

LevelRaceData LevelRaceData::Read(std::string_view bytes) {
    return FromJson<LevelRaceData>(Json::Parse(Inflate(bytes)), {.strict = true});
}

std::string LevelRaceData::Write(const LevelRaceData& level) {
    return Deflate(ToJson(level).Dump());
}

}  // namespace vx
