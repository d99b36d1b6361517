#pragma once

#include <optional>
#include <span>

#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"

namespace vx {

/// Shows a model in a pose. The mesh comes from the model, and so do the materials and the outline unless they are set
/// here. Everything also works while it is inactive.
class ModelRenderer : public MeshRenderer {
public:
    /// The value of `outline` that stands for the model's own width.
    static constexpr float OWN_OUTLINE = -1;
    /// A body that shows fewer pixels across than this is drawn with its model's coarse mesh, outline and shadow too.
    /// Close-ups, previews and icons stay well above it.
    static constexpr float COARSE_BELOW_PIXELS = 200;

    /// Change it with SetModel.
    Asset<Model> model;

    ModelRenderer() { outline = OWN_OUTLINE; }

    /// Shows another model, at rest and with its own materials and outline.
    void SetModel(Asset<Model> next);
    /// Replaces the material of a named slot. A slot that the model lacks is ignored.
    void SetMaterial(std::string_view slot, Asset<Material> material);

    /// Without a model it has no joints.
    const Skeleton& GetSkeleton() const;
    int FindJoint(std::string_view name) const { return GetSkeleton().FindJoint(name); }
    /// Each joint's offset from its rest pose, to be written to. Ask again for every change.
    std::span<JointPose> Pose();
    void ResetPose();

    /// Where the present pose puts a socket or joint, in the object's space. Nothing for an unknown name.
    std::optional<Mat4> Locate(std::string_view name);
    /// The same as a point in the world. An unknown name gives the object's position.
    Vec3 PositionOf(std::string_view name);

    void Describe(Fields& f) override;
    void OnFilled(const Component*) override { TakeFromModel(); }

protected:
    void OnCreate() override { TakeFromModel(); }
    void PrepareToDraw() override;
    const Mesh* MeshFor(const View& view, const Bounds& bounds) const override;

private:
    void TakeFromModel();
    const std::vector<Mat4>& Solve();

    std::vector<JointPose> _pose;
    std::vector<Mat4> _skinning;
    bool _isSolved = false;
};

}  // namespace vx
