#include "quest/steps/Quest2FightMonsterStep.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(Quest2FightMonsterStep);

void Quest2FightMonsterStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Operation("OnCompleteTalk", this, &Quest2FightMonsterStep::OnCompleteTalk);
    f.Operation("OnCompleteFight", this, &Quest2FightMonsterStep::OnCompleteFight);
}

void Quest2FightMonsterStep::Validate() const {
    StoryQuestStep::Validate();
    // The button's task runs on the step, which must outlive the talk's stage.
    Expect(TotalQuestProgress() >= 2, "the talk must not be the last stage");
}

void Quest2FightMonsterStep::OnCompleteTalk() {
    NextQuestStepProgress(true);
    ShowTutMap();
}

void Quest2FightMonsterStep::ShowTutMap() {
    GuiManager& gui = *GuiManager::Instance();
    gui.dontClickPanel->SetActive(true);
    BagData().AddItem(MAP_ITEM, 1);
    ShowReward({ItemEntry(MAP_ITEM)});
    // Saved with the stage: a player who quits before the pointer comes still has the button.
    OtherData().showMapBtn = true;
    Timer::Schedule(this, MAP_BUTTON_DELAY, [] {
        GuiManager& gui = *GuiManager::Instance();
        gui.bottomPanel->ShowTutMap({});
        gui.dontClickPanel->SetActive(false);
    });
}

void Quest2FightMonsterStep::OnCompleteFight() {
    NextQuestStepProgress(true);
}

}  // namespace vx
