#pragma once

#include "engine/scene/Component.h"

namespace vx {

class VirtualCamera;

/// Frames the dig field, wider on tall screens than on broad ones so that all of it fits across.
class DiggingCameraController : public Component {
public:
    static constexpr float FIELD_OF_VIEW = 60;
    static constexpr float REFERENCE_ASPECT = 0.5625f;

    Ref<VirtualCamera> vmDigging;

    void Describe(Fields& f) override;

    /// The vertical field of view for a screen of that width over height.
    static float FieldOfView(float aspect);
    void Init();
};

}  // namespace vx
