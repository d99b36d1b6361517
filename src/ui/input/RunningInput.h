#pragma once

#include "engine/scene/Component.h"

namespace vx {

class FixedTouchField;

/// Smooths the sideways movement of a finger into a steering value.
class RunningInput : public Component {
public:
    enum class MoveType { StopLeft, StopRight, StopAll, None };

    /// These two are not read.
    MoveType moveType = MoveType::None;
    float moveAxisDeadZone = 0.2f;
    Ref<FixedTouchField> fixedTouchField;

    /// One switch for all of them, which showing any one turns on.
    static bool& CanControl();

    void Describe(Fields& f) override;

    float DistanceX() const { return _distanceX; }
    /// To be called once a frame by whoever steers.
    void UpdateInput();

private:
    void OnEnable() override { CanControl() = true; }
    void OnDisable() override { _distanceX = 0; }

    float _distanceX = 0;
};

}  // namespace vx
