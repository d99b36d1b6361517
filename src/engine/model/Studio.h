#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"

namespace vx {

class Camera;
class ModelRenderer;

/// Takes well-lit, well-framed pictures of objects, apart from the rest of the world. It needs a GL context, and what
/// was put into it goes when it does.
class Studio {
public:
    struct Shot {
        /// Where the camera stands: a yaw of 0 is in front (+z), and a positive pitch is above.
        float yaw = 25;
        float pitch = 12;
        float zoom = 1;
        Vec2i size{256};
        Color background = CLEAR;
    };

    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// The parent for all that is to be seen.
    Object& Stage() const { return *_stage; }
    Camera& GetCamera() const;
    ModelRenderer& AddModel(const std::string& id);

    /// The corners, in the world, of the meshes at and below an object as they rest. With `joint`, only those that hang
    /// from it.
    static std::vector<Vec3> PointsOf(const Object& object, const std::string& joint = {});
    /// A smooth-edged picture in which the points just fit.
    Bitmap Photograph(const Shot& shot, std::span<const Vec3> points);
    /// What the camera sees as it stands.
    Bitmap Capture(Vec2i size);

private:
    void Frame(const Shot& shot, std::span<const Vec3> points);

    Ref<Object> _stage;
    Ref<Camera> _camera;
};

}  // namespace vx
