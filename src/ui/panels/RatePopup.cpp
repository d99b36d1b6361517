/*
 * Plays a wave over the stars as the popup opens, then turns a tap into a choice and the choice
 * into a visit to the store. The wave is a routine whose handle is kept, so that a tap or a new
 * showing can stop it. The chosen index waits in rateIndex until OnClick_Rate reads it.
 */
#include "ui/panels/RatePopup.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"
#include "progression/journey/ComingSoonPopup.h"

namespace vx {

// Indexes count from 0, so this is the fourth star: a choice of index 2 ends with the thanks,
// index 3 goes on to the store.
constexpr int FIRST_GOOD_INDEX = 3;
constexpr float WAVE_SCALE = 1.4f;
constexpr float CHOSEN_SCALE = 1.5f;
constexpr float POP_SECONDS = 0.2f;
constexpr float WAVE_STEP_SECONDS = 0.15f;

VX_REGISTER(RatePopup);

void RatePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("stars", stars);
    f.Add("thanksPopup", thanksPopup);
    f.Operation("OnClickStar", this, &RatePopup::OnClickStar);
    f.Operation("OnClick_Rate", this, &RatePopup::OnClick_Rate);
    f.Operation("OnClick_Later", this, &RatePopup::OnClick_Later);
}

void RatePopup::OnPreShow() {
    _wave.Stop();
    _wave = StartRoutine(IEStarWave());
}

Routine RatePopup::IEStarWave() {
    for (const Ref<Object>& star : stars) star->SetActive(true);
    co_await Seconds(timeShow);
    for (const Ref<Object>& star : stars) {
        Tweens::Scale(*star, WAVE_SCALE, POP_SECONDS).SetLoops(2, LoopType::BackAndForth);
        co_await Seconds(WAVE_STEP_SECONDS);
    }
}

void RatePopup::OnClickStar(int index) {
    rateIndex = index;
    _wave.Stop();
    for (int i = 0; i < std::ssize(stars); ++i) {
        // The wave may have left a star half grown, and its tween would go on overwriting the
        // scale set next.
        Tweens::Kill(*stars[i]);
        stars[i]->SetLocalScale(i == index ? CHOSEN_SCALE : 1);
        stars[i]->SetActive(i <= index);
    }
    Tweens::Scale(*stars.at(index), 1, POP_SECONDS);
}

void RatePopup::OnClick_Rate() {
    UserOfferData().HasRateGame = true;
    Close();
    if (thanksPopup) {
        thanksPopup->Show();
        thanksPopup->StartCountdown();
    }
    const std::string prefix = Platform::Get().configuration.Text("storeLink");
    if (rateIndex < FIRST_GOOD_INDEX || prefix.empty()) return;
    Platform::Get().GetDevice().OpenUrl(prefix + std::string(Platform::APPLICATION_IDENTIFIER));
}

}  // namespace vx
