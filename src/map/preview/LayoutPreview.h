#pragma once

#include "base/Json.h"
#include "engine/render/Bitmap.h"
#include "map/format/MapLayoutDataConfig.h"

namespace vx {

class Camera;
class Object;

/// The scenery of one layout file, built outside the game to take pictures of it, for as long as this exists.
class LayoutPreview {
public:
    /// Starts to build. Step the engine until it is ready.
    explicit LayoutPreview(const std::string& layoutId);
    ~LayoutPreview();
    LayoutPreview(const LayoutPreview&) = delete;
    LayoutPreview& operator=(const LayoutPreview&) = delete;

    bool IsReady() const { return _building.IsDone(); }
    Object& Root() const { return *_root; }
    /// The layout as it was written, whether it is a floor or lies outdoors.
    const Json& Records() const { return _records; }
    /// The least and greatest x and z of what can be walked on and what walls it in.
    const Rect& Extent() const { return _extent; }

    /// A parallel view of an area from the south. A point of the ground keeps its place whatever the pitch.
    Bitmap FromAbove(const Rect& area, Vec2i size, float pitch = 90) const;
    /// What the overworld camera shows of a player standing there.
    Bitmap FromPlayer(Vec2 point, Vec2i size) const;
    /// What a camera at that point sees, such as one beside a line of creatures in an arena.
    Bitmap FromEye(const Vec3& eye, float yaw, float pitch, Vec2i size) const;

private:
    Routine IEBuild();

    Json _records;
    Rect _extent;
    std::vector<MapColliderDataConfig> _colliders;
    Ref<Object> _root;
    Ref<Camera> _camera;
    RoutineHandle _building;
};

}  // namespace vx
