#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class OffscreenMarker;

/// Sits on the main camera and hands the first of the live markers to the home screen's arrow, every frame.
class OffscreenMarkersCameraScript : public Component {
public:
    /// The main camera's, which is added when it has none. Empty without a main camera.
    static Ref<OffscreenMarkersCameraScript> Instance();

    bool CanDraw() const { return _canDraw; }
    /// Switching it off hides the arrow at once.
    void SetCanDraw(bool canDraw);

    void Register(OffscreenMarker& marker);
    using Component::Remove;
    void Remove(OffscreenMarker& marker);

    /// Whether the camera may see any mesh at or below the object.
    bool IsVisible(const Object& object) const;
    /// Mirrors a point behind the camera to its front.
    Vec3 FixBehindCamera(const Vec3& point) const;

private:
    void OnLateUpdate() override;

    std::vector<Ref<OffscreenMarker>> _trackedObjects;
    bool _canDraw = false;
};

}  // namespace vx
