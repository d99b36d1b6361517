/*
 * Runs a book of pages by taps. StartSequence shows page 0 through NextStep; after that
 * OnClick_Next alternates between finishing the typed line and calling NextStep, which shows
 * another page or ends the book. ShowPage swaps the picture, plays the animation, lets a derived
 * book add its extras and then types the text.
 */
#include "quest/cutscenes/IntroCutscene2DStep.h"

#include <fmt/args.h>

#include "base/Error.h"
#include "core/data/DataConfigManager.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "quest/dialogue/AnimatedLabel.h"
#include "quest/dialogue/WordWriting.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

constexpr int OPENING_CHECKPOINT = 1;

}  // namespace

VX_REGISTER(IntroCutscene2DStep);

void Cutscene2dConfig::Describe(Fields& f) {
    f.Add("bgImage", bgImage);
    f.Require("dialogKey", dialogKey);
    f.Add("animName", animName);
}

void IntroCutscene2DStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Add("skeletonGraphic", skeletonGraphic);
    f.Require("skipBtn", skipBtn);
    f.Require("contentWriting", contentWriting);
    f.Require("steps", steps);
    f.Operation("StartSequence", this, &IntroCutscene2DStep::StartSequence);
    f.Operation("OnClick_Next", this, &IntroCutscene2DStep::OnClick_Next);
    f.Operation("IntroEvent", this, &IntroCutscene2DStep::IntroEvent);
}

void IntroCutscene2DStep::Validate() const {
    BaseQuestStep::Validate();
    Expect(!steps.empty(), "a cutscene needs a page");
    Expect(contentWriting->canSkip, "a cutscene's typewriter must let a tap finish its line");
}

void IntroCutscene2DStep::StartSequence() {
    NextStep();
}

void IntroCutscene2DStep::NextStep() {
    // The count starts at -1, so the first call lands on page 0; with three pages the fourth call
    // makes it 3 and ends the book.
    ++currentStep;
    if (currentStep < std::ssize(steps)) return ShowPage();
    // Calls after the end still raise currentStep, but done keeps EndSequence from running twice.
    if (done) return;
    done = true;
    skipBtn->SetActive(false);
    EndSequence();
}

void IntroCutscene2DStep::EndSequence() {
    NextQuestStepProgress(true);
}

void IntroCutscene2DStep::ShowPage() {
    skipBtn->SetActive(true);
    if (currentStep > 0) {
        // The old picture goes before the new one comes, so two pages in a row can share one
        // object and it stays shown.
        if (Object* previous = steps[currentStep - 1].bgImage.Get()) previous->SetActive(false);
    }
    const Cutscene2dConfig& page = steps[currentStep];
    if (Object* picture = page.bgImage.Get()) picture->SetActive(true);
    if (skeletonGraphic && !page.animName.empty()) skeletonGraphic->Play(page.animName);
    ShowPageExtras(currentStep);
    ShowContent(false, page.dialogKey.key);
}

void IntroCutscene2DStep::ShowContent(bool, const std::string& mKey, const std::vector<std::string>& mNames) {
    // Typing left from the page before must stop before the new line starts. This also ends a
    // routine that ShowPageExtras has just started on the step.
    StopAllRoutines();
    contentWriting->StopAllRoutines();
    std::string text = DataConfigManager::Instance()->GetDialogText(mKey);
    AnimatedLabel& typed = *contentWriting->animatedLabel;
    typed.GetLabel().SetFont(FontHandler::GetFontAsset(true));
    // With no names, or more than three, the text keeps its placeholders. Otherwise one beyond the
    // names given, such as {2} with two names, makes vformat throw.
    if (!mNames.empty() && mNames.size() <= 3) {
        fmt::dynamic_format_arg_store<fmt::format_context> names;
        for (const std::string& name : mNames) names.push_back(name);
        text = fmt::vformat(text, names);
    }
    typed.ReadText(text);
}

void IntroCutscene2DStep::OnClick_Next() {
    // The flag goes up on one tap and down on the next: taps 1 and 2 belong to page 0, taps 3 and
    // 4 to page 1.
    if (!isSkip) {
        contentWriting->Skip();
        isSkip = true;
    } else {
        isSkip = false;
        NextStep();
    }
}

void IntroCutscene2DStep::IntroEvent() {
    FirebaseManager::Instance()->Event_OpenGame(OPENING_CHECKPOINT);
    AudioManager::Instance()->PlayGameIntroMusic();
}

}  // namespace vx
