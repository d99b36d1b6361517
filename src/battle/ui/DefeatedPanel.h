#pragma once

#include "engine/scene/Component.h"

namespace vx {

class TextureView;

/// The result of a lost battle. Both of its buttons leave the battle.
class DefeatedPanel : public Component {
public:
    Ref<TextureView> rawImage;

    void Describe(Fields& f) override;

    void OnClick_Home();
    void OnClick_ToUpgrade();

private:
    void OnEnable() override;
    void Leave();

    /// A second press would leave the battle twice.
    bool _isLeaving = false;
};

}  // namespace vx
