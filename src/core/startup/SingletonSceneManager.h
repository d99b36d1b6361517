#pragma once

#include <deque>

#include "core/startup/SceneStack.h"
#include "core/template/CustomAsyncOperation.h"
#include "core/template/Singleton.h"
#include "engine/tween/Tween.h"

namespace vx {

class Image;

/// Changes scenes behind a fade, and runs queued jobs behind that fade or a loading icon. Touches are blocked for as
/// long as any of these is under way. It outlives scene loads.
class SingletonSceneManager : public Singleton<SingletonSceneManager> {
public:
    /// Starts a job's work. Without a handle the job takes one frame.
    using AsyncFunc = std::function<AsyncHandle()>;
    enum class RaceOutcome { Return, Complete };

    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr std::string_view GAMEPLAY_SCENE = "gameplay-scene";

    /// Covers the screen.
    Ref<Image> fadeImage;
    Ref<Object> loadingIcon;

    void Describe(Fields& f) override;

    /// The scene last brought to the front.
    const std::string& CurrentScene() const { return _scenes.Current(); }
    bool IsBlockingTouches() const;

    /// Transitions run one after another. One to the current scene loads nothing.
    void LoadSingleGameplayScene() { Transit(GAMEPLAY_SCENE, LoadSceneMode::Single); }
    void LoadAdditiveMonopolyScene() { Transit("monopoly-scene", LoadSceneMode::Additive); }
    void UnloadAdditiveMonopolyScene() { LoadSingleGameplayScene(); }
    void LoadAdditiveDiggingScene() { Transit("digging-scene", LoadSceneMode::Additive); }
    void UnloadAdditiveDiggingScene() { LoadSingleGameplayScene(); }
    /// The action that goes with the outcome runs once the gameplay scene is back.
    void LoadAdditiveMonsterRaceScene(Action onReturn, Action onComplete);
    void UnloadAdditiveMonsterRaceScene(RaceOutcome outcome);

    /// Each first ends a running fade at its end value, completion included. Fades take real time.
    void DoFadeIn(Action onComplete, float time = FADE_SECONDS);
    void DoFadeOut(Action onComplete, float time = FADE_SECONDS);
    /// The loading icon without a fade.
    void DoLoading();
    void DoLoadDone();

    /// Jobs run in order, and all that are waiting share one fade. Any of the three parts may be empty.
    void DoCustomAsyncOperationFade(AsyncFunc customFunc, Action onComplete = {}, Action onStart = {});
    /// The same behind the loading icon alone. On an idle queue the job starts inside this call.
    void DoCustomAsyncOperationTopLoadBar(AsyncFunc customFunc, Action onComplete = {}, Action onStart = {});

private:
    enum class Fade { Clear, Shown, Lifting };

    struct Job {
        AsyncFunc customAsyncFunc;
        Action onStart;
        Action onComplete;
    };

    struct JobQueue {
        std::deque<Job> jobs;
        bool isBusy = false;
    };

    void OnCreatedSingleton() override;
    void Transit(std::string_view scene, LoadSceneMode mode, Action afterwards = {});
    Routine RunTransition(RoutineHandle previous, std::string scene, LoadSceneMode mode, Action afterwards);
    Routine RunFadeQueue();
    Routine RunTopLoadBarQueue();
    static Routine RunJobs(JobQueue* queue);
    /// The screen stays covered from the first Cover to the last Uncover.
    Routine Cover();
    void Uncover();
    void FinishFade();
    void Refresh();

    SceneStack _scenes;
    RoutineHandle _lastTransition;
    Action _onReturn;
    Action _onComplete;
    JobQueue _fadeQueue;
    JobQueue _topLoadBarQueue;
    Tween _fadeTween;
    Fade _fade = Fade::Clear;
    int _coverCount = 0;
    bool _isLoading = false;
};

}  // namespace vx
