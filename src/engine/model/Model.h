#pragma once

#include "engine/assets/Asset.h"
#include "engine/model/Skeleton.h"

namespace vx {

class Material;
class Mesh;

/// A body or thing baked from NAME.model.json. It stands on the origin and faces +z.
class Model : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".model";
    static std::shared_ptr<Model> Load(const std::string& bytes);

    /// It has the model's id, so a plain MeshRenderer can show it too.
    Asset<Mesh> mesh;
    /// The same body with far fewer triangles, on the same joints and slots, for when it is small on screen. Empty for
    /// a model that has none.
    Asset<Mesh> coarse;
    /// The name and the material of each sub-mesh. The named slots come first; the rest of the body has no name.
    std::vector<std::string> slots;
    std::vector<Asset<Material>> materials;
    Skeleton skeleton;
    /// The body plan, such as "biped"; empty for a thing that does not move.
    std::string plan;
    /// The id of the clips that suit it; empty when there are none.
    std::string animation;
    /// From the ground to its highest point.
    float height = 0;
    /// The width of its outline; 0 for none.
    float outline = 0;

    void Describe(Fields& f);
};

}  // namespace vx
