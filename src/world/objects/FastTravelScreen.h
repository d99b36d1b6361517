#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// Moves the player and the follower to a place picked on it.
class FastTravelScreen : public BaseScreen {
public:
    /// Where the player goes.
    Ref<Object> selectedPlace;
    Ref<Object> btnConfirm;

    void Describe(Fields& f) override;

    /// Bound to each place's button with the name of the place's object, looked for below the screen.
    void SelectPlace(const std::string& place);
    void OnClick_Travel();
    void OnClick_Back();

private:
    static constexpr float TRAVEL_DELAY = 0.75f;

    void OnEnable() override;
    void Arrive(const Vec3& destination);
};

}  // namespace vx
