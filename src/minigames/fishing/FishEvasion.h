#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The fish of the catch bar: it darts up or down by a few steps at a time and waits a little between darts.
class FishEvasion : public Component {
public:
    /// The height of one step.
    static constexpr float STEP_HEIGHT = 50;
    /// Closer than this, a dart has arrived.
    static constexpr float ARRIVED = 1;

    /// The share of the way left that it covers in a second.
    float moveSpeed = 3;
    float maxWaitTime = 1;
    float minWaitTime = 0.2f;
    Vec2 currentDestination{0};
    bool waiting = false;
    int step = 6;
    float maxUp = 270;
    float maxDown = -270;

    void Describe(Fields& f) override;

    /// The height `steps` steps away from `y`, kept between the two limits.
    float Destination(float y, int steps) const;
    void NewDestination();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine IEWait();
};

}  // namespace vx
