#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// An apple that hops up from where one was picked, when it is activated, and then hides itself.
class FoodCollection : public Component {
public:
    float timeJump = 0.6f;
    float timeMove = 0.3f;
    /// The least and greatest height of its hops.
    Vec2 jumpPowerInterval{60, 120};

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
};

}  // namespace vx
