#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

class CameraQuest4Controller;

/// The thief and his partner, and the bicycle they took. A player whose starter can still evolve is first pointed at
/// the upgrade button, once ever. Bind the thief's win to OnCompleteFight1, the camera's `onCompleteCamera` to
/// OnCompleteCameraIntroSequence, the partner's to OnCompleteFight2 and the bicycle stage's start to ShowBikeTut.
class Quest4TrainerFightStep : public StoryQuestStep {
public:
    static constexpr int BIKE_EQUIPMENT = 1;
    static constexpr int BIKE_HOURS = 72;
    static constexpr float EVOLUTION_POINTER_DELAY = 0.35f;

    Ref<CameraQuest4Controller> cameraIntro;
    /// The bicycle where it stands; it goes once the player has it.
    Ref<Object> bike;

    void Describe(Fields& f) override;

    void StartQuest() override;

    void OnCompleteFight1();
    void OnCompleteCameraIntroSequence();
    void OnCompleteFight2();
    void ShowBikeTut();
    void ShowTutEvol();
    void OnOpenBagScreen();
    void ShowHomeTut();
    void OnCloseBagScreen();
};

}  // namespace vx
