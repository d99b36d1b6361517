#pragma once

#include "engine/scene/Component.h"

namespace vx {

class MonsterController;

/// The ball thrown at a fainted wild creature.
// TODO(battle): its flight and the capture.
class BattleBall : public Component {
public:
    void Catch(const Vec3& /*from*/, const Vec3& /*to*/, MonsterController& /*target*/, bool /*canCatch*/,
               std::function<void(bool)> /*callback*/, int /*skinId*/) {}
};

}  // namespace vx
