#pragma once

#include "world/creation/StageSlot.h"

namespace vx {

class Camera;
class GiftBoxController;
class VersusView;

/// The preview stage. It shows one thing at a time to a camera whose picture the panels display.
class CharacterView : public Component {
public:
    Ref<Camera> cameraView;
    /// Where things are put. They take its layer, so that only the stage's camera sees them.
    Ref<Object> root;
    /// The player, creature or badge shown. Eggs and boxes are held apart from it.
    StageSlot currentView;

    void Describe(Fields& f) override;

    void ShowCamera(bool show);

    void StartViewCharacter(int outfit);
    void EndViewCharacter() { EndView(); }
    /// These three dress the character on the stage.
    void StartViewHat(int id);
    void StartViewVehicle(int id);
    void StartViewRod(int id);

    /// With `isEvoLevel` the level is the evolution stage itself.
    void StartViewMonster(int id, int level, bool isEvoLevel);
    void EndViewMonster() { EndView(); }
    /// One full turn, in the first half of which it shrinks away.
    void RotateMonster(float seconds);
    /// Shrinks the creature to nothing and ends its view.
    void DoScale(float seconds);

    void StartViewBadges(int id);
    void EndViewBadges() { EndView(); }

    /// The egg of that item rocks until it is shaken or ended.
    void StartViewEgg(int id);
    void EggShake(Action callback);
    void EndViewEgg();

    /// The box is new, and the caller's to end.
    GiftBoxController& StartViewBox(int id);
    void EndViewBox(GiftBoxController& box);

    /// The stage of the versus panel: its two figures, a person for a level of -1 and otherwise a creature.
    Ref<VersusView> versusView;
    void ShowVersusView(int skinID, int opponentID, int opponentLevel);
    void HideVersusView();

    /// These two do nothing on an empty stage.
    void StartViewAction();
    /// Turns the object about the vertical; to be called every frame.
    void DoRotate(float amount);

private:
    Object& StartView(const Template<>& body);
    void EndView();

    Ref<Object> _currentEgg;
};

}  // namespace vx
