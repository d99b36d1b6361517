#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Animator;
class Canvas;
class Image;
class Sprite;

}  // namespace vx

namespace vx::ZKR {

/// The timing bar of the attack panel: a highlight sweeps across five segments, and the segment lit when the player
/// strikes sets the strike's damage factor. Its animation reports each segment as it lights.
class DamageBonusPanel : public Component {
public:
    static constexpr int SEGMENT_COUNT = 5;
    static constexpr float SWEEP_SPEED = 0.9f;
    static constexpr float LIT_SCALE = 1.25f;
    static constexpr float LIGHT_SECONDS = 0.25f;
    static constexpr float DIM_SECONDS = 0.5f;
    static constexpr int LIT_ORDER = 3;
    static constexpr int DIM_ORDER = 2;

    Ref<Animator> animator;
    /// Which table of factors applies.
    int tickID = 0;
    std::vector<Ref<Image>> elements;
    std::vector<Ref<Canvas>> tweenAnims;
    std::vector<Ref<Image>> allBar;
    std::vector<Asset<Sprite>> actives;
    std::vector<Asset<Sprite>> inactives;
    Ref<Canvas> curTween;

    /// The factor of segment `idx` in table `tickID`; none for an unknown table. Beyond the segments it is 1.5.
    static std::optional<float> Multiplier(int tickID, int idx);

    void Describe(Fields& f) override;
    void Validate() const override;

    void OnPlayAndShow();
    /// Stops the sweep on the lit segment, whose factor stays.
    void OnPauseAndHide();
    void OnTick_Event(int idx);
};

/// Lights segment `idx` of a bar's frames: the frame lit before settles back and this one grows over it.
void LightSegmentFrame(std::vector<Ref<Canvas>>& frames, Ref<Canvas>& lit, int idx);

}  // namespace vx::ZKR
