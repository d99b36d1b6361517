#pragma once

#include "core/template/SceneManager.h"

namespace vx {

class DiggingCameraController;
class DiggingGameplayController;
class DiggingUIController;

/// The dig scene, loaded over the overworld: it sets up the field from the saved record and plays the minigame music.
class DiggingSceneManager : public SceneManager<DiggingSceneManager> {
public:
    Ref<DiggingGameplayController> diggingGameplayController;
    Ref<DiggingCameraController> diggingCameraController;
    Ref<DiggingUIController> diggingUIController;

    void Describe(Fields& f) override;

    void StartScene() override;
    void EndScene() override;
    void EnableScene() override;
    void DisableScene() override;

protected:
    Routine IEInitAsync(AsyncHandle customOps) override;

private:
    void PlayMusic();
};

}  // namespace vx
