#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class LineRenderer;
class PlayerController;

/// The rod in the player's hand: its float hangs at the tip until a cast throws it onto the water, where it bobs
/// until the catch is over. The line runs from the tip to wherever the float is.
class FishingRodController : public Component {
public:
    static constexpr float CAST_DELAY = 0.75f;
    static constexpr float CAST_SECONDS = 1.5f;
    static constexpr float CAST_HEIGHT = 3;
    /// How far ahead of the player the float lands, before the offset.
    static constexpr float CAST_REACH = 2;
    static constexpr float BOB_HEIGHT = 0.13f;
    static constexpr float BOB_SECONDS = 1;
    static constexpr float EFFECT_SECONDS = 2;

    /// Added to the cast's target.
    Vec3 offset{0};
    /// The float at the rod's tip.
    Ref<Object> originDot;
    /// The float that is cast.
    Ref<Object> alterDot;
    Ref<PlayerController> player;
    /// From the tip to the float; optional.
    Ref<LineRenderer> line;

    void Describe(Fields& f) override;

    bool CanPull() const { return true; }
    void BeginAction();
    /// A pull on the line: whether it landed the catch.
    bool Pull();
    void EndAction();
    /// Whether the float is out on the water, or on its way there.
    bool IsCast() const { return alterDot && alterDot->IsActive(); }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Cast();
    void OnLanded();

    RoutineHandle _cast;
};

}  // namespace vx
