#pragma once

#include "map/culling/CulledComponent.h"

namespace vx {

/// Something that the player breaks from the home screen's break button while standing next to it.
class Breakable : public CulledComponent {
public:
    int id = 0;
    Ref<Object> model;
    Ref<Object> effectBreakWall;
    /// What blocks the way, and the volume in which the button is offered.
    Ref<Collider> colliderWall;
    Ref<Object> triggerWall;

    void Describe(Fields& f) override;

    void OnPlayerEnterInteracting();
    void OnPlayerExitInteracting();

protected:
    /// What the break button runs.
    virtual void StartBreaking() = 0;
    /// Standing: shown, blocking and offering the button; broken: none of these.
    void ShowStanding(bool isStanding);
    /// Holds the player still and hides the HUD's main panel and the bottom menu, or gives them back.
    static void HoldPlayer(bool isHeld);
};

}  // namespace vx
