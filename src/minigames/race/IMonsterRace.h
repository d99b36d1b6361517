#pragma once

#include <functional>

#include "minigames/race/MonsterRaceConstants.h"

namespace vx {

class ElementalSO;

/// What a racer offers to the track: its triggers and obstacles find it on the collider that touches them.
class IMonsterRace {
public:
    virtual ~IMonsterRace() = default;
    virtual void SetMoveableEnviroment(MoveableEnviromentType moveableSurface, bool isSaveCheckpoint) = 0;
    virtual void SetDeathEnviroment() = 0;
    /// Calls `onDefeatElement` when the racer's element beats the obstacle's.
    virtual void InteractWithModuleMonster(const ElementalSO* elementSO,
                                           const std::function<void()>& onDefeatElement) = 0;
};

}  // namespace vx
