#pragma once

#include "core/template/SceneManager.h"

namespace vx {

class LoadingBar;

/// Prepares all that the game needs behind the title picture, and then asks for the gameplay scene.
class SplashSceneManager : public SceneManager<SplashSceneManager> {
public:
    Ref<LoadingBar> progressBar;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    Routine IEInitAsync(AsyncHandle progress) override;
    bool LoadData();
    static Routine LoadFonts(AsyncHandle progress);
    static void RunDailyResets();
    static Routine LoadAds();

    AsyncHandle _loadSceneAsync;
};

}  // namespace vx
