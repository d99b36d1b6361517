#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"

namespace vx {

class Material;
class Mesh;
class View;

/// Shows a mesh at its object's pose: one draw for each sub-mesh, and one for the outline.
class MeshRenderer : public Drawable {
public:
    static constexpr int MAX_JOINTS = 64;
    static constexpr float CHARACTER_OUTLINE = 0.018f;

    Asset<Mesh> mesh;
    /// One for each sub-mesh. A sub-mesh beyond the list gets the default material.
    std::vector<Asset<Material>> materials;
    /// Multiplies the colour. Above 1 it flashes towards white; an alpha below 1 fades the body.
    Color tint = WHITE;
    /// The outline's width in the object's units; 0 for none.
    float outline = 0;
    /// At the highest quality.
    bool castShadows = true;
    /// For skinning: each takes a vertex from the mesh's rest pose to its present place in the object's space.
    std::vector<Mat4> joints;

    /// The box around the mesh's rest pose, in the world.
    Bounds WorldBounds() const;
    void Describe(Fields& f) override;
    void Draw(DrawQueue& queue) override;

protected:
    /// Called before it is drawn, and only when it may be seen: the place to fill `joints`.
    virtual void PrepareToDraw() {}
    /// What it draws in that view, where its box is `bounds`. It has the sub-meshes and the joints of `mesh`.
    virtual const Mesh* MeshFor(const View& view, const Bounds& bounds) const;
};

}  // namespace vx
