#pragma once

#include "engine/scene/Component.h"

namespace vx {

class TextureView;

/// Lets a repeating pattern drift diagonally.
class ScrollingPanel : public Component {
public:
    Ref<TextureView> rawBg;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
