/*
 * Runs two fights joined by a camera sequence, then grants a bicycle for a limited time and guides
 * the player through the bag and home again. The first win and the bag lesson advance the stage
 * with false, and a later event, the end of the sequence or the closing of the bag, shows it. The
 * bicycle lesson is a chain of callbacks from ShowBikeTut through OnOpenBagScreen to ShowHomeTut.
 */
#include "quest/steps/Quest4TrainerFightStep.h"

#include "core/save/SavedData.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "progression/bag/BagScreen.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"
#include "world/cameras/QuestCameras.h"

namespace vx {

VX_REGISTER(Quest4TrainerFightStep);

void Quest4TrainerFightStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Require("cameraIntro", cameraIntro);
    f.Require("bike", bike);
    f.Operation("OnCompleteFight1", this, &Quest4TrainerFightStep::OnCompleteFight1);
    f.Operation("OnCompleteCameraIntroSequence", this, &Quest4TrainerFightStep::OnCompleteCameraIntroSequence);
    f.Operation("OnCompleteFight2", this, &Quest4TrainerFightStep::OnCompleteFight2);
    f.Operation("ShowBikeTut", this, &Quest4TrainerFightStep::ShowBikeTut);
}

void Quest4TrainerFightStep::StartQuest() {
    StoryQuestStep::StartQuest();
    if (UserData().HasDefaultMonsterToEvol()) ShowTutEvol();
}

// Blocks clicks for 0.35 seconds, then lifts the block and shows the pointer in the same callback.
// The saved flag is cleared right away and not in the timer, so a second call returns at the first
// line even before the delay is up.
void Quest4TrainerFightStep::ShowTutEvol() {
    if (!OtherData().tutEvo) return;
    GuiManager::Instance()->dontClickPanel->SetActive(true);
    Timer::Schedule(this, EVOLUTION_POINTER_DELAY, [] {
        GuiManager& gui = *GuiManager::Instance();
        gui.dontClickPanel->SetActive(false);
        gui.bottomPanel->ShowTutEvo();
    });
    // Offered once, whether or not the player follows it.
    OtherData().tutEvo = false;
}

void Quest4TrainerFightStep::OnCompleteFight1() {
    NextQuestStepProgress(false);
    cameraIntro->PlayCamera();
}

void Quest4TrainerFightStep::OnCompleteCameraIntroSequence() {
    UpdateQuestStepProgress();
}

void Quest4TrainerFightStep::OnCompleteFight2() {
    bike->SetActive(false);
    // The duration is 72 hours, passed as a time span; the copy standing in the scene is already
    // hidden by now.
    BagData().AddEquipment(BIKE_EQUIPMENT, true, TimeSpan::FromHours(BIKE_HOURS));
    NextQuestStepProgress(true);
}

void Quest4TrainerFightStep::ShowBikeTut() {
    // Both callbacks are handed over up front: the first continues the lesson inside the bag, the
    // second shows the stage that ShowHomeTut advances.
    GuiManager::Instance()->bottomPanel->ShowTutBike(Guard([this] { OnOpenBagScreen(); }),
                                                     Guard([this] { OnCloseBagScreen(); }));
}

void Quest4TrainerFightStep::OnOpenBagScreen() {
    // With no bag screen the chain ends here and ShowHomeTut is not reached.
    if (const Ref<BagScreen> bag = GuiManager::Instance()->bagScreen)
        bag->ShowBikeTut(Guard([this] { ShowHomeTut(); }));
}

void Quest4TrainerFightStep::ShowHomeTut() {
    NextQuestStepProgress(false);
    GuiManager::Instance()->bottomPanel->ShowTutHome({});
}

void Quest4TrainerFightStep::OnCloseBagScreen() {
    UpdateQuestStepProgress();
}

}  // namespace vx
