/*
 * Copies the pose of a named socket or joint onto this object, by asking the model renderer above
 * for a matrix and splitting it into position, rotation and scale.
 */
#include "engine/model/Attachment.h"

#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"

namespace vx {

VX_REGISTER(Attachment);

void Attachment::Describe(Fields& f) {
    f.Require("joint", joint);
}

void Attachment::Follow() {
    Object& object = GetObject();
    ModelRenderer* body = object.Parent()->GetInParents<ModelRenderer>();
    const std::optional<Mat4> place = body ? body->Locate(joint) : std::nullopt;
    if (!place) return;
    const glm::mat3 axes(*place);
    object.SetPosition(body->GetObject().ToWorld((*place)[3]));
    object.SetRotation(body->GetObject().Rotation() * LookRotation(axes[2], axes[1]));
    // The lengths of the axes are the scale, which LookRotation has normalised away.
    object.SetLocalScale({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

}  // namespace vx
