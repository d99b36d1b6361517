/*
 * Moves the bar by the clock, not by work done, and starts loading the scene once the bar has
 * reached its end.
 */
#include "core/startup/LoadingManager.h"

#include "core/startup/LoadingBar.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Scenes.h"

namespace vx {

constexpr float PROGRESS_STEP = 0.02f;
constexpr float STEP_SECONDS = 0.1f;
/// The end of the bar is saved for the moment of the load.
constexpr float HELD_BACK = 0.1f;
constexpr float LAST_WAIT_SECONDS = 0.5f;

VX_REGISTER(LoadingManager);
VX_REGISTER(AssetLoadingManager);

void LoadingManager::Describe(Fields& f) {
    f.Require("sceneLoad", sceneLoad);
    f.Require("progressBar", progressBar);
    f.Add("startValue", startValue);
    f.Add("endValue", endValue);
}

void LoadingManager::OnStart() {
    progressBar->SetProgress(startValue);
    StartRoutine(LoadScene());
}

Routine LoadingManager::LoadScene() {
    co_await EndOfFrame();
    progressBar->SetLoadContent("Loading data");
    // The value runs to 1 whatever endValue is. From 0, that is about 50 steps of 0.1 s, or five
    // seconds.
    for (float value = startValue; value < 1;) {
        value += PROGRESS_STEP;
        // With endValue 1 the bar halts just below 0.9 while the steps go on; the rest is filled
        // right before the load.
        if (value < endValue - HELD_BACK) progressBar->SetProgress(value);
        co_await Seconds(STEP_SECONDS);
    }
    co_await Seconds(LAST_WAIT_SECONDS);
    progressBar->SetProgress(endValue);
    Scenes::Load(sceneLoad);
}

}  // namespace vx
