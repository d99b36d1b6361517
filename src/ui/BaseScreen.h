#pragma once

#include <optional>

#include "core/data/GUIAssetSO.h"
#include "engine/scene/Component.h"

namespace vx {

/// The base of every full screen. The screen host creates it, calls Init once, and from then on only shows and hides
/// it.
class BaseScreen : public Component {
public:
    /// Runs after the creation hook and before the first enable hook.
    virtual void Init(const ScreenAsset& screenAsset) { _screenAsset = screenAsset; }

    /// Empty until Init.
    const std::optional<ScreenAsset>& ScreenAssetReference() const { return _screenAsset; }
    /// The game seconds that a hidden screen has left, when it is of the kind that is destroyed.
    float TimeDestroyCountdown() const { return _timeDestroyCountdown; }

protected:
    /// The shown and the hidden hook. An override calls these first.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsDestroyedWhenHidden() const;
    void CountDown(float seconds);

    std::optional<ScreenAsset> _screenAsset;
    float _timeDestroyCountdown = 0;
};

}  // namespace vx
