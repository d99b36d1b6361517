#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A pooled battle effect that goes back to the pool when the player runs away.
class SkillEffect : public Component {
public:
    /// The arena's run-away callback, while a battle runs.
    static Callbacks<>* RunAwayCallback();

    /// Kills its tweens, stops its routines and returns it to the pool at once.
    void SkillEffectFunc();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
