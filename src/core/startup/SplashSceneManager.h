#pragma once

#include "core/template/SceneManager.h"

namespace vx {

class LoadingBar;

/// Prepares all that the game needs behind the title picture, and then asks for the gameplay scene.
class SplashSceneManager : public SceneManager<SplashSceneManager> {
public:
    Ref<LoadingBar> progressBar;

    void Describe(Fields& f) override;

    /// Moves the bar's fill and its marker.
    void SetProgressValue(float value);

    /// What the first start of a day does. Each does nothing without `reset`.
    static void InitDaily(bool reset);
    static void InitXmas(bool reset);
    static void InitMinigame(bool reset);
    static void UpdatelastTimeEnter(bool reset);

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    Routine IEInitAsync(AsyncHandle progress) override;
    void Show(const CustomAsyncOperation& progress);
    /// Keeps a step that takes no time on the screen for one frame.
    Routine ShowStep(AsyncHandle progress, float value);
    bool LoadData();
    Routine LoadFonts(AsyncHandle progress);
    Routine RunDailyResets(AsyncHandle progress);
    static Routine LoadAds();

    AsyncHandle _loadSceneAsync;
};

}  // namespace vx
