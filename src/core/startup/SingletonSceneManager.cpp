/*
 * Covers the screen with a fade while scenes change or queued jobs run, and blocks touches
 * meanwhile. Transitions and the fade queue share a count of covers, and the fade lifts when the
 * last one is given back. The top bar queue runs apart from that, with the loading icon instead of
 * a fade. Every change of this state is followed by Refresh, which derives the touch blocking and
 * the icon from it.
 */
#include "core/startup/SingletonSceneManager.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(SingletonSceneManager);

void SingletonSceneManager::Describe(Fields& f) {
    f.Require("fadeImage", fadeImage);
    f.Require("loadingIcon", loadingIcon);
}

void SingletonSceneManager::OnCreatedSingleton() {
    // The stack starts with the scene that is active now, so later switches know what they leave.
    _scenes = SceneStack(Scenes::ActiveName());
    GetObject().Persist();
}

bool SingletonSceneManager::IsBlockingTouches() const {
    // A fade that is lifting still blocks, though its icon is already gone.
    return _fade != Fade::Clear || _isLoading || _coverCount > 0 || _topLoadBarQueue.isBusy;
}

void SingletonSceneManager::Refresh() {
    fadeImage->touchTarget = IsBlockingTouches();
    loadingIcon->SetActive(_fade == Fade::Shown || _isLoading);
}

void SingletonSceneManager::LoadAdditiveMonsterRaceScene(Action onReturn, Action onComplete) {
    // Both callbacks wait here until the race is unloaded, when the outcome picks one.
    _onReturn = std::move(onReturn);
    _onComplete = std::move(onComplete);
    Transit("monster-race-scene", LoadSceneMode::Additive);
}

void SingletonSceneManager::UnloadAdditiveMonsterRaceScene(RaceOutcome outcome) {
    Transit(GAMEPLAY_SCENE, LoadSceneMode::Single, outcome == RaceOutcome::Return ? _onReturn : _onComplete);
}

void SingletonSceneManager::Transit(std::string_view scene, LoadSceneMode mode, Action afterwards) {
    // Each transition receives the handle of the one before, which chains them in the order of the
    // requests.
    _lastTransition = StartRoutine(RunTransition(_lastTransition, std::string(scene), mode, std::move(afterwards)));
}

Routine SingletonSceneManager::RunTransition(RoutineHandle previous, std::string scene, LoadSceneMode mode,
                                             Action afterwards) {
    // Covering comes before the wait. If a second request raises the count to 2, the first one's
    // Uncover only lowers it to 1, and the screen stays dark between the two.
    co_await Cover();
    if (!previous.IsDone()) co_await previous;
    const bool hasChanged = co_await _scenes.IELoadScene(scene, mode);
    Uncover();
    // Skipped when the scene was already current or failed to load; the cover is lifted either
    // way.
    if (hasChanged) Call(afterwards);
}

void SingletonSceneManager::FinishFade() {
    // A completion may start another fade.
    while (!_fadeTween.IsDone()) std::exchange(_fadeTween, {}).Complete();
}

void SingletonSceneManager::DoFadeIn(Action onComplete, float time) {
    // Ends a running fade at once, so its completion is called rather than lost.
    FinishFade();
    _fade = Fade::Shown;
    Refresh();
    fadeImage->SetAlpha(0);
    // Real time is needed because SceneStack sets the time scale to 0 during a switch, which would
    // freeze a scaled fade.
    _fadeTween = Tweens::Fade(*fadeImage, 1, time).SetRealTime().OnComplete(std::move(onComplete));
}

void SingletonSceneManager::DoFadeOut(Action onComplete, float time) {
    FinishFade();
    _fade = Fade::Lifting;
    Refresh();
    _fadeTween = Tweens::Fade(*fadeImage, 0, time).SetRealTime().OnComplete([this, onComplete = std::move(onComplete)] {
        _fade = Fade::Clear;
        Refresh();
        Call(onComplete);
    });
}

void SingletonSceneManager::DoLoading() {
    _isLoading = true;
    Refresh();
}

void SingletonSceneManager::DoLoadDone() {
    _isLoading = false;
    Refresh();
}

Routine SingletonSceneManager::Cover() {
    // A further cover over a shown fade starts no new one and awaits the same tween.
    if (++_coverCount == 1 || _fade != Fade::Shown) DoFadeIn({});
    co_await _fadeTween;
}

void SingletonSceneManager::Uncover() {
    if (--_coverCount == 0) DoFadeOut({});
}

void SingletonSceneManager::DoCustomAsyncOperationFade(AsyncFunc customFunc, Action onComplete, Action onStart) {
    _fadeQueue.jobs.push_back({std::move(customFunc), std::move(onStart), std::move(onComplete)});
    // Only the job that finds the queue idle starts a runner; later ones are picked up by its
    // loop.
    if (!std::exchange(_fadeQueue.isBusy, true)) StartRoutine(RunFadeQueue());
}

void SingletonSceneManager::DoCustomAsyncOperationTopLoadBar(AsyncFunc customFunc, Action onComplete, Action onStart) {
    _topLoadBarQueue.jobs.push_back({std::move(customFunc), std::move(onStart), std::move(onComplete)});
    if (!std::exchange(_topLoadBarQueue.isBusy, true)) StartRoutine(RunTopLoadBarQueue());
}

Routine SingletonSceneManager::RunFadeQueue() {
    // One cover spans the whole queue, so there is no flicker between jobs.
    co_await Cover();
    co_await RunJobs(&_fadeQueue);
    Uncover();
}

Routine SingletonSceneManager::RunTopLoadBarQueue() {
    DoLoading();
    co_await RunJobs(&_topLoadBarQueue);
    DoLoadDone();
}

// A job that fails is logged and the queue goes on, or the screen would stay blocked for good.
Routine SingletonSceneManager::RunJobs(JobQueue* queue) {
    while (!queue->jobs.empty()) {
        // The job lives in this routine, so its function and captures last through the wait below.
        const Job job = std::move(queue->jobs.front());
        queue->jobs.pop_front();
        AsyncHandle handle;
        Log::Catch("queued job", [&] {
            Call(job.onStart);
            if (job.customAsyncFunc) handle = job.customAsyncFunc();
        });
        co_await handle;
        // Guarded separately, so an exception from onStart does not skip the completion.
        Log::Catch("queued job", [&] { Call(job.onComplete); });
    }
    // Nothing suspends between the empty check and this line, so no job can slip in and be left
    // without a runner.
    queue->isBusy = false;
}

}  // namespace vx
