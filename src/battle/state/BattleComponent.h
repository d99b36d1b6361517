#pragma once

#include "engine/scene/Component.h"

namespace vx {

namespace BattleNS {
class TurnBasedManager;
}
namespace ZKR {
class BattleController;
class GamePlayManager;
}  // namespace ZKR

/// How the gameplay scene reaches the battle layer.
class BattleComponent : public Component {
public:
    Ref<ZKR::GamePlayManager> battleGamePlayManager;
    Ref<BattleNS::TurnBasedManager> battleTurnbaseManager;
    Ref<ZKR::BattleController> battleController;

    void Describe(Fields& f) override;
};

}  // namespace vx
