#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class CanvasBody;
class Image;
class Slider;

/// The catch bar: the player holds a bar up against its weight, a fish wanders up and down beside it, and the meter
/// fills while the fish is inside the bar and drains while it is not. A full meter lands the fish; an empty one loses
/// it, but only once the player has pulled with the meter above 10.
class FishingMiniGame : public Component {
public:
    /// Above this, a pull arms the loss.
    static constexpr float ARMING_PERCENTAGE = 10;
    static constexpr float FULL = 100;
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float SHOWN_ALPHA = 0.5f;
    static constexpr float SHOWN_SCALE = 0.7f;
    /// Where a landed creature comes down, from the player: to the right, and behind.
    static constexpr float LANDING_SIDE = 0.9f;
    static constexpr float LANDING_BACK = 0.3f;

    /// What one frame does to the meter.
    enum class Outcome { None, Caught, Lost };
    struct Meter {
        float percentage;
        /// What the fill image shows, before the meter is clamped.
        float fill;
        Outcome outcome;
    };
    static Meter StepMeter(float percentage, bool inTrigger, bool isFishing, float multiplier, float seconds);

    /// The catch has ended, won or lost.
    bool IsCatchComplete = true;
    Ref<Object> catchingbar;
    /// Where the bar goes back to after each catch.
    Vec2 catchingBarLoc{0};
    Ref<CanvasBody> catchingBarRB;
    Ref<Image> imageFishBarFill;
    bool inTrigger = false;
    bool isFishing = false;
    float catchPercentage = 0;
    Ref<Slider> catchProgressBar;
    Ref<Image> background;
    /// What the player holds to pull; it shows and hides with the background.
    Ref<Object> pullControl;
    /// Meter points a second.
    float catchMultiplier = 10;
    /// The upward force of a pull that lasts a second.
    float catchingForce = 3000;

    void Describe(Fields& f) override;

    void Init(Action onSucessFish, Action onFailFish);
    void SetWinFishCallback(Action onWinFish) { _onWinFishTut = std::move(onWinFish); }

    void StartCatchFish();
    /// The pull control calls this every frame while it is held.
    void PullRod();
    void FishInBar() { inTrigger = true; }
    void FishOutOfBar() { inTrigger = false; }
    void FishCaught();
    void LoseFish();
    void PullFishToLand();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// A new catch starts from an empty meter with the bar at rest, whatever the last one left behind.
    void ResetCatch();
    void ShowBackground(bool isShown);
    void EndCatch();

    Action _onSuccessFish;
    Action _onFailFish;
    Action _onWinFishTut;
};

}  // namespace vx
