#pragma once

#include "world/scene/RoamingState.h"

namespace vx {

/// The player rides a board across water, without the follower.
class SurfingState : public RoamingState {
public:
    void OnBegin() override;
    void OnEnd() override;
};

}  // namespace vx
