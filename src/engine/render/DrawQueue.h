#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace vx {

class Camera;
class Material;
class Mesh;

/// A mesh to draw. What it points at must stay as it is until the frame is drawn.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    std::span<const Asset<Material>> materials;
    Mat4 matrix{1};
    /// In the world.
    Bounds bounds;
    std::span<const Mat4> joints;
    Color tint = WHITE;
    float outline = 0;
    bool castsShadow = false;
};

/// Collects what one camera shows. Solid meshes are drawn first; then translucent meshes and lists in the world, by
/// order and from far to near; then flat lists by order.
class DrawQueue {
public:
    /// Orders of what lies in the world: meshes have 0.
    static constexpr int WATER_ORDER = -200;
    static constexpr int GROUND_ORDER = -100;

    enum class Placement { InWorld, InWorldOnTop, Flat };
    struct ListDraw {
        DrawList* list;
        Placement placement;
        int order;
        float depth;
    };

    /// `spareLists` is storage that outlives the queue, so that lists keep their memory from frame to frame.
    DrawQueue(const Camera* camera, const View& view, std::deque<DrawList>& spareLists)
        : camera(camera), view(view), _spareLists(spareLists) {}

    /// Null over the screen.
    const Camera* const camera;
    const View view;
    /// The sun's view, when real shadows are cast.
    std::optional<View> sunView;

    /// Whether something there may cast a shadow into the picture.
    bool SunSees(const Bounds& bounds) const;
    void Add(const MeshDraw& draw) { _meshes.push_back(draw); }
    /// A new list in world coordinates, sorted as if all of it were at `center`. Solid things hide it unless `onTop`.
    DrawList& InWorld(const Vec3& center, int order = 0, bool onTop = false);
    /// A new list over the whole picture, in pixels from its bottom left.
    DrawList& Flat(int order = 0);

    const std::vector<MeshDraw>& Meshes() const { return _meshes; }
    const std::vector<ListDraw>& Lists() const { return _lists; }

private:
    DrawList& AddList(Placement placement, int order, float depth);

    std::vector<MeshDraw> _meshes;
    std::vector<ListDraw> _lists;
    std::deque<DrawList>& _spareLists;
};

}  // namespace vx
