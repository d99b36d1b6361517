/*
 * Answers questions about an owned creature's growth by passing its saved id, level and progress
 * to the species' configuration, so no derived value is kept in the record.
 */
#include "core/save/records/UserMonsterDataRuntime.h"

#include "core/data/DataConfigManager.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

// Looked up anew on each call, so a changed id takes effect with the next question asked.
const MonsterDataConfig& Species(int id) {
    return DataConfigManager::Instance()->GetMonsterDataConfig(id);
}

}  // namespace

int UserMonsterDataRuntime::MaxProgress() const {
    return Species(id).MaxProgress(level);
}

bool UserMonsterDataRuntime::IsFoodCost() const {
    return Species(id).IsFoodCost(level);
}

bool UserMonsterDataRuntime::CanEvo() const {
    return Species(id).CanEvo(level, progress);
}

bool UserMonsterDataRuntime::CanUpgrade() const {
    return Species(id).CanUpgrade(level);
}

// Unlike its neighbours, asks the manager itself and not the species' configuration.
int UserMonsterDataRuntime::Stage() const {
    return DataConfigManager::Instance()->GetEvolutionLevel(id, level);
}

int UserMonsterDataRuntime::EvoLevel() const {
    return Species(id).EvoLevel(level);
}

int UserMonsterDataRuntime::EvoLevel1() const {
    return Species(id).EvoLevel1();
}

void UserMonsterDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("level", level);
    f.Add("uniqueID", uniqueID);
    f.Add("progress", progress);
}

}  // namespace vx
