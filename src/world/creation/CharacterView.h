#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class Camera;
class GiftBoxController;

/// The preview stage. It shows one thing at a time to a camera whose picture the panels display.
// TODO(world): the player, creatures and eggs, and the versus stage.
class CharacterView : public Component {
public:
    Ref<Camera> cameraView;
    /// Where things are put. They take its layer, so that only the stage's camera sees them.
    Ref<Object> root;
    /// The object shown, which has an IView. Boxes are held apart from it.
    Ref<Object> currentView;

    void Describe(Fields& f) override;

    void ShowCamera(bool show);

    /// The box is new, and the caller's to end.
    GiftBoxController& StartViewBox(int id);
    void EndViewBox(GiftBoxController& box);

    void StartViewBadges(int id);
    void EndViewBadges();

    /// These two do nothing on an empty stage.
    void StartViewAction();
    /// Turns the object about the vertical; to be called every frame.
    void DoRotate(float amount);

private:
    void StartView(const Template<>& body);
    void EndView();

    /// The layer that the current view goes back to.
    Layer _ownLayer = Layer::Default;
};

}  // namespace vx
