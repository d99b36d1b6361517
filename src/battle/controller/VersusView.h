#pragma once

#include "engine/scene/Component.h"
#include "world/creation/StageSlot.h"

namespace vx {

class BaseController;

/// The small stage of the versus intro: the player's character on one stand, and facing it on the other the trainer
/// or the wild creature. Both animate on real time, whatever the battle's speed.
class VersusView : public Component {
public:
    static constexpr float CHEER_DELAY = 0.2f;

    Ref<Object> playerSpawner;
    Ref<Object> enemySpawner;
    Ref<BaseController> player;
    Ref<BaseController> enemy;

    void Describe(Fields& f) override;

    /// The player in skin `idplayer`, and a person of asset `idEnemy` when `enemyLevel` is below 0, else a creature of
    /// that species at that level.
    void Show(int idplayer, int idEnemy, int enemyLevel);
    void Hide();

private:
    BaseController* Stand(StageSlot& slot, const Template<>& look, Object& spawner);

    StageSlot _playerSlot;
    StageSlot _enemySlot;
};

}  // namespace vx
