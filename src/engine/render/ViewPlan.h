#pragma once

#include <variant>

#include "engine/render/DrawQueue.h"

namespace vx {

class Sky;

/// Everything one camera draws, or all that lies over the screen, culled, sorted and batched. Making one needs no
/// graphics driver. Plans share their memory, so only one may exist at a time.
class ViewPlan {
public:
    static constexpr int SHADOW_MAP_SIZE = 2048;

    /// One sub-mesh.
    struct Part {
        const MeshDraw* draw;
        const Material* material;
        int subMesh;
        float depth;
    };

    /// A stretch of `vertices` with one texture.
    struct Run {
        const Texture* texture;
        DrawQueue::Placement placement;
        int first;
        int count;
    };

    /// Without a camera it is the plan of what lies over the screen.
    ViewPlan(const Camera* camera, Vec2i size);

    const Sky& sky;
    DrawQueue queue;
    std::vector<Part> casters;
    /// From near to far.
    std::vector<Part> solids;
    /// In the order to draw them.
    std::vector<std::variant<Part, Run>> blended;
    /// In the world, or in pixels for a flat run.
    const std::vector<DrawList::Packed>& Vertices() const { return _vertices; }

private:
    void Collect();
    std::vector<Part> SortMeshes();
    void OrderBlended(const std::vector<Part>& parts);
    void Append(const DrawQueue::ListDraw& draw);

    std::vector<DrawList::Packed>& _vertices;
};

}  // namespace vx
