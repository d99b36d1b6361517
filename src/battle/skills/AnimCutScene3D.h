#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Takes the events of attack clips played outside a battle, where nothing is to happen at them.
class AnimCutScene3D : public Component {
public:
    void Describe(Fields& f) override;

    void NormalAttackEvent() {}
    void DoneNormalAttackEvent() {}
};

}  // namespace vx
