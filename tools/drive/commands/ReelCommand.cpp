#include "drive/Commands.h"
#include "drive/Controls.h"
#include "engine/Time.h"
#include "engine/canvas/CanvasBody.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Screen.h"
#include "minigames/fishing/FishEvasion.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingScreen.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

/// How far ahead the player judges where the bar is going.
constexpr float LOOK_AHEAD_SECONDS = 0.25f;
/// The meter above which a pull arms the loss, with a little to spare.
constexpr float ARMED = FishingMiniGame::ARMING_PERCENTAGE + 5;

float HeightOf(const Object& object) {
    return RectTransform::Of(const_cast<Object&>(object)).AnchoredPosition().y;
}

/// catch|escape SECONDS: plays the open catch bar by holding and letting go of its pull control, as a player would,
/// until the catch ends; fails when it ends the other way or not in time. To catch, it keeps the bar under the fish.
/// To let the fish go, it does that until a pull has armed the loss, and then keeps the bar away from the fish.
Json Reel(Driver& driver, Arguments& arguments) {
    const std::string goal = arguments.Word();
    const double seconds = arguments.Seconds();
    arguments.End();
    Expect(goal == "catch" || goal == "escape", "reel takes catch or escape, not {}", goal);
    const Ref<GuiManager> gui = GuiManager::Instance();
    const Ref<FishingMiniGame> game = gui && gui->fishingScreen ? gui->fishingScreen->fishingMiniGame : nullptr;
    Expect(game && game->background && game->background->IsActiveInHierarchy(), "the catch bar is not open");
    const FishEvasion* fish = game->background->GetObject().GetInChildren<FishEvasion>();
    Expect(fish != nullptr && game->catchingBarRB, "the catch bar has no fish or no bar");
    const auto control = CanvasProbe::FindControl("Pull");
    Expect(control.has_value() && IsReachable(*control), "the pull control cannot be touched");
    const Vec2 at = Screen::Flip(control->visibleRect.Center());

    bool isDown = false;
    bool isArmed = false;
    const double end = Time::RealNow() + seconds;
    while (!game->IsCatchComplete && Time::RealNow() < end) {
        const float fishY = HeightOf(fish->GetObject());
        const float barY = HeightOf(*game->catchingbar) + game->catchingBarRB->Velocity() * LOOK_AHEAD_SECONDS;
        isArmed = isArmed || (game->isFishing && game->catchPercentage >= ARMED);
        const bool wantsDown = goal == "catch" || !isArmed ? fishY > barY : fishY < 0;
        if (wantsDown == isDown) {
            driver.Step();
        } else if (wantsDown) {
            driver.TouchDown(at);
        } else {
            driver.TouchUp(at);
        }
        isDown = wantsDown;
    }
    if (isDown) driver.TouchUp(at);
    Expect(game->IsCatchComplete, "the catch was still on after {} seconds", seconds);
    // A lost catch leaves fishing at once; a caught one stays to pull the creature out.
    const bool isCaught = GameplaySceneManager::Instance()->state == GameState::Fishing;
    Expect(isCaught == (goal == "catch"), "the fish was {}", isCaught ? "caught" : "lost");
    return {};
}

const bool registered = AddCommand("reel", Reel);

}  // namespace
}  // namespace vx::drive
