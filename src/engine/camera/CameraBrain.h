#pragma once

#include <optional>

#include "engine/camera/CameraShot.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace vx {

class VirtualCamera;

enum class BlendStyle { Cut, Linear, EaseInOut, EaseIn, EaseOut };

/// Drives the Camera on its object from the live virtual camera: the enabled one of highest priority, and among equals
/// the latest enabled. With none live the view holds, and the next one blends in from there.
class CameraBrain final : public Component {
public:
    /// The default blend, read at the end of the frame in which the live camera changes. A time of 0 cuts.
    float blendTime = 1;
    BlendStyle blendStyle = BlendStyle::EaseInOut;
    /// It shows only the virtual cameras on these layers.
    LayerMask layers;
    /// Blends and damping ignore the time scale.
    bool realTime = false;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// As of the last frame; may be null.
    VirtualCamera* LiveCamera() const;
    bool IsBlending() const { return _blend.has_value(); }

    /// Makes an enabled camera live whatever its priority, with a blend of its own. For timelines.
    static void Force(VirtualCamera& camera, float blendTime);
    /// Ends that, unless another camera has been forced since.
    static void Release(const VirtualCamera& camera);

    /// What the frame does for every live brain, after all movement.
    void Advance();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Blend {
        /// Followed for as long as it stays enabled; after that the blend starts from its last shot.
        Ref<VirtualCamera> source;
        CameraShot from;
        Ease ease = Ease::Linear;
        float length = 0;
        float age = 0;
    };

    VirtualCamera* Choose() const;
    void SwitchTo(VirtualCamera* camera);
    CameraShot Blended(const CameraShot& to, float seconds);

    Ref<VirtualCamera> _live;
    std::optional<Blend> _blend;
    bool _hasShown = false;
};

}  // namespace vx
