#pragma once

#include "engine/scene/Component.h"

namespace vx {

class FixedTouchField;

/// Lets a finger turn what stands on the preview stage.
class RotatePanel : public Component {
public:
    Ref<FixedTouchField> inputField;

    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
};

}  // namespace vx
