#pragma once

#include "engine/scene/Component.h"

namespace vx {

class TextureView;

/// Shows the preview stage, and after a moment a control to go on with.
class CongratulationPanel : public Component {
public:
    Ref<Object> tapBtn;
    Ref<TextureView> drawImage;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
