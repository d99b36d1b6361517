#pragma once

#include "engine/scene/Component.h"

namespace vx {

class CustomizeView;
class TextureView;

/// Shows the character that a save already holds, in place of the creator.
class ContinueScreen : public Component {
public:
    Ref<Object> buttonPlay;
    Ref<TextureView> rawImage;
    Ref<CustomizeView> customizeView;

    void Describe(Fields& f) override;
    /// Call it before showing the screen.
    void Init(Action onStartContinue, Action onCompleteContinue);
    void OnClick_Play();

private:
    void OnEnable() override;

    Action _onStartCustomize;
    Action _onCompleteCustomize;
};

}  // namespace vx
