#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "minigames/race/LevelRaceData.h"

namespace vx {

class MonsterModuleController;
class MonsterRaceAssetSO;
class MonstersRacingController;
class RaceModuleController;

/// The race's mechanics: the track, its obstacles and the lanes.
class MonsterRaceGameplayController : public Component {
public:
    Ref<RaceModuleController> raceModuleController;
    Ref<MonsterModuleController> monsterModuleController;
    Ref<MonstersRacingController> monsterRaceController;

    void Describe(Fields& f) override;

    void Init(const MonsterRaceAssetSO& registry, const LevelRaceData& level);
    void StartGame();
    void WinGame();
    void LoseGame();
    void PauseGame();
    void ReviveGame();
    /// Completes the places and starts the award ceremony.
    void OutroGame();
};

}  // namespace vx
