#pragma once

#include "engine/scene/Component.h"

namespace vx {

class LoadingBar;

/// A plain loading screen: it runs its bar up and then loads a scene alone.
class LoadingManager : public Component {
public:
    std::string sceneLoad;
    float startValue = 0;
    float endValue = 1;
    Ref<LoadingBar> progressBar;

    void Describe(Fields& f) override;

protected:
    virtual Routine LoadScene();

private:
    void OnStart() override;
};

class AssetLoadingManager : public LoadingManager {};

}  // namespace vx
