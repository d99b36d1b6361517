#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Stops the fight completely while it is open; it goes on at the saved speed, or the player runs away.
class BattlePausePopup : public Component {
public:
    void Describe(Fields& f) override;

    void OnClick_Continue();
    void OnClick_RunAway();

private:
    void OnEnable() override;
};

}  // namespace vx
