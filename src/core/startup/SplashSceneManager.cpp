/*
 * Runs the start-up sequence as one routine and mirrors its progress on the loading bar. OnStart
 * empties the bar and starts IEInitAsync through InitAsync; the routine writes its step name and
 * fraction into the shared handle, and OnFixedUpdate copies both to the bar. The order of steps
 * matters: user data must be loaded before the daily resets read and change it, and the gameplay
 * scene is asked for last. A failed load ends the routine early, so the handle never completes and
 * no scene follows.
 */
#include "core/startup/SplashSceneManager.h"

#include "core/data/DataConfigManager.h"
#include "core/save/DailyHandler.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/FontHandler.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/LoadingBar.h"
#include "core/startup/MinigameHandler.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/purchase/IAPController.h"

namespace vx {

constexpr float STEP_SECONDS = 1;
constexpr float ADS_DELAY_SECONDS = 1.5f;
constexpr float ADS_TIME_LIMIT = 10;
constexpr float FULL_BAR_SECONDS = 2;

VX_REGISTER(SplashSceneManager);

void SplashSceneManager::Describe(Fields& f) {
    f.Require("progressBar", progressBar);
}

void SplashSceneManager::SetProgressValue(float value) {
    progressBar->SetProgress(value);
}

void SplashSceneManager::InitDaily(bool reset) {
    if (reset) DailyHandler::ResetDailyReward();
}

void SplashSceneManager::InitXmas(bool reset) {
    if (reset) UserData().ResetXmasDailyData();
}

// Unlike the other daily steps this one calls through on every start and passes the flag on.
void SplashSceneManager::InitMinigame(bool reset) {
    MinigameHandler::Init(reset);
}

void SplashSceneManager::UpdatelastTimeEnter(bool reset) {
    if (reset) UserData().lastTimeUserEnterGame = RealTimeCounter::CurrentDate();
}

void SplashSceneManager::OnStart() {
    SetProgressValue(0);
    _loadSceneAsync = InitAsync();
}

// The handle is dereferenced without a test, so OnStart must have stored it before the first fixed
// step.
void SplashSceneManager::OnFixedUpdate() {
    Show(*_loadSceneAsync);
}

void SplashSceneManager::Show(const CustomAsyncOperation& progress) {
    SetProgressValue(progress.Progress());
    progressBar->SetLoadContent(progress.ProgressName());
}

// Draws the value directly instead of leaving it to OnFixedUpdate, because a short frame may
// contain no fixed step and the value could be overwritten unseen.
Routine SplashSceneManager::ShowStep(AsyncHandle progress, float value) {
    progress->SetProgress(value);
    Show(*progress);
    co_await NextFrame();
}

Routine SplashSceneManager::IEInitAsync(AsyncHandle progress) {
    progress->SetProgressName("Preparing datas");
    progress->SetProgress(0.1f);
    FirebaseManager::Instance()->InitRemoteConfig();
    co_await Seconds(STEP_SECONDS);
    IAPController::Instance()->Init();
    co_await Seconds(STEP_SECONDS);

    progress->SetProgressName("Load user datas");
    if (!LoadData()) co_return;
    co_await Seconds(STEP_SECONDS);
    co_await LoadFonts(progress);

    progress->SetProgressName("Checking datas");
    co_await RunDailyResets(progress);

    progress->SetProgressName("Load assets");
    progress->SetProgress(0.8f);
    co_await LoadAds();

    progress->Complete();
    // The handle already stands at 1 here; the pause lets the full bar be seen before the scene
    // changes.
    co_await Seconds(FULL_BAR_SECONDS);
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
}

// The tables come first: saves are verified against them, and must not be touched when they cannot be read.
bool SplashSceneManager::LoadData() {
    const bool isLoaded = Log::Catch("start-up stopped", [] {
        DataConfigManager::Instance()->Init();
        DataRuntimeManager::Instance()->Init();
    });
    if (isLoaded) return true;
    // Stops the fixed updates first, since Show would otherwise write the step's name over the
    // failure message.
    SetEnabled(false);
    progressBar->ShowFailure("The game's files could not be read.\nPlease install it again.");
    return false;
}

Routine SplashSceneManager::LoadFonts(AsyncHandle progress) {
    const AsyncHandle fonts = FontHandler::InitFont();
    co_await ShowStep(progress, 0.15f);
    progress->SetProgressName(fonts->ProgressName());
    co_await ShowStep(progress, 0.2f);
    while (!fonts->IsDone()) {
        // Maps the fonts' own progress onto this stretch of the bar: fonts at 0.5 put it at 0.4.
        // The loop has no time limit and ends only when the fonts report done.
        progress->SetProgress(Lerp(0.3f, 0.5f, fonts->Progress()));
        co_await EndOfFrame();
    }
}

// They run here only, never when midnight passes during play. The visit is noted last, so that a start which is cut
// short leaves the day's resets still to do.
Routine SplashSceneManager::RunDailyResets(AsyncHandle progress) {
    co_await ShowStep(progress, 0.6f);
    // Decided once and passed to every step, because UpdatelastTimeEnter changes the very date
    // that is tested.
    const bool reset = RealTimeCounter::CheckIfPassADay(UserData().lastTimeUserEnterGame);
    InitDaily(reset);
    co_await ShowStep(progress, 0.65f);
    InitXmas(reset);
    co_await ShowStep(progress, 0.7f);
    InitMinigame(reset);
    co_await ShowStep(progress, 0.75f);
    UpdatelastTimeEnter(reset);
}

Routine SplashSceneManager::LoadAds() {
    const AsyncHandle ads = MakeAsyncHandle();
    // The callback holds its own share of the handle, so an answer after the deadline still has
    // something valid to complete.
    AdsController::Instance()->LoadAds([ads] { ads->Complete(); }, ADS_DELAY_SECONDS);
    const double deadline = Time::Now() + ADS_TIME_LIMIT;
    co_await Until([&] { return ads->IsDone() || Time::Now() >= deadline; });
    if (!ads->IsDone()) Log::Warning("the ad layer has not answered in {} s; going on without it", ADS_TIME_LIMIT);
}

}  // namespace vx
