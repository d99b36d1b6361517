#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "minigames/race/LevelRaceData.h"

namespace vx {

class FinishModuleRace;
class ModuleRace;
class MonsterRaceModuleAssetSO;

/// Builds a track as one chain of pieces: the start, the middle pieces of the level file, the finish.
class RaceModuleController : public Component {
public:
    /// Destroys the track that stands and builds the one of the module set.
    void Init(const MonsterRaceModuleAssetSO& moduleSet, const std::vector<ModuleRaceData>& moduleRaceDatas);
    void ClearModule();

    const std::vector<Ref<ModuleRace>>& Modules() const { return _moduleRaceList; }
    Vec3 StartPos() const;
    /// The finish line: the finish piece's second surface trigger, which is where progress ends.
    Vec3 FinishPos() const;
    FinishModuleRace* FinishModule() const;
    void OutroGame();

private:
    std::vector<Ref<ModuleRace>> _moduleRaceList;
};

}  // namespace vx
