#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The finish line of the running course.
class RunningFinishTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vx
