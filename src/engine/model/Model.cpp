/*
 * Reads a model from JSON through its field list and checks it before anyone can use it.
 */
#include "engine/model/Model.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vx {

std::shared_ptr<Model> Model::Load(const std::string& bytes) {
    auto model = std::make_shared<Model>();
    ReadJson(*model, Json::Parse(bytes), {.strict = true});
    // Skeleton::Solve indexes parents without a check, so a bad order must fail here.
    model->skeleton.Validate();
    // ModelRenderer::SetMaterial uses a slot's index for the materials too.
    Expect(model->slots.size() == model->materials.size(), "each slot needs a material");
    return model;
}

void Model::Describe(Fields& f) {
    f.Add("mesh", mesh);
    f.Add("coarse", coarse);
    f.Add("slots", slots);
    f.Add("materials", materials);
    f.Add("skeleton", skeleton);
    f.Add("plan", plan);
    f.Add("animation", animation);
    f.Add("height", height);
    f.Add("outline", outline);
}

}  // namespace vx
