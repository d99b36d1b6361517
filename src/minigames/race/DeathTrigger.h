#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A gap or a drop that knocks a racer out.
class DeathTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vx
