#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Covers the game while an ad or a purchase is pending.
class WaitAdsScreen : public Component {
public:
    /// It hides itself after a few seconds.
    bool autoHide = true;

    void Describe(Fields& f) override;

    /// Changes nothing while it is already shown.
    void ShowScreen(bool hidesItself);
    void HideScreen() { SetActive(false); }

private:
    void OnEnable() override;
};

}  // namespace vx
