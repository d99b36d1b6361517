/*
 * Gives the drawers two ways to use a template. Part and Parts read its meshes, materials and
 * matrices without making a copy, for merging; Init puts a copy that has already been made where
 * its record says. The combine mode on the component tells the drawer which way to take.
 */
#include "map/format/MapPieces.h"

#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "map/format/Placement.h"

namespace vx {
namespace {

// Listed renderers give their parts in the listed order. Only an empty list falls back on
// searching the template's children.
std::vector<MeshPart> PartsOf(const Object& root, const std::vector<Ref<MeshRenderer>>& listed) {
    std::vector<MeshPart> parts;
    for (const auto& renderer : listed) parts.emplace_back(*renderer);
    if (!listed.empty()) return parts;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) parts.emplace_back(*renderer);
    return parts;
}

}  // namespace

VX_REGISTER(MapLayoutTileGameObject);
VX_REGISTER(MapLayoutDecorGameObject);
VX_REGISTER(IndoorGameObject);

// The mesh is shared, so a part keeps it alive while it waits in a batch. The matrix comes from
// the template's own objects, which is why a batch multiplies the record's placement in front of
// it.
MeshPart::MeshPart(const MeshRenderer& renderer)
    : mesh(renderer.mesh.Share()), materials(renderer.materials), localToWorld(renderer.GetObject().WorldMatrix()) {
    // A template's renderer has never run, so it has not taken these from its model yet.
    if (const auto* body = dynamic_cast<const ModelRenderer*>(&renderer); body && body->model) {
        mesh = body->model->mesh.Share();
        // Materials set on the renderer win over those of the model, but the model's mesh replaces
        // the renderer's.
        if (materials.empty()) materials = body->model->materials;
    }
    if (!mesh) Fail("{} has no mesh", renderer.GetObject().FullName());
}

void MapLayoutTileGameObject::Describe(Fields& f) {
    f.Add("tileCombineMode", tileCombineMode);
    f.Add("tileTransform", tileTransform);
}

void MapLayoutTileGameObject::Init(const MapLayoutTileGODataConfig& data) {
    PlaceByRecord(GetObject(), data);
}

// Validate calls this too, so a tile template without a renderer or mesh already fails there.
MeshPart MapLayoutTileGameObject::Part() const {
    return MeshPart((tileTransform ? *tileTransform : GetObject()).Require<MeshRenderer>());
}

void MapLayoutDecorGameObject::Describe(Fields& f) {
    f.Add("decorCombineMode", decorCombineMode);
    f.Add("decorFilterRenderers", decorFilterRenderers);
    f.Add("isCulling", isCulling);
}

void MapLayoutDecorGameObject::Init(const MapLayoutDecorGODataConfig& data, const CullingAction& cullingAction) {
    PlaceByRecord(GetObject(), data);
    // Called after placing, because the action can ask for the object's position. It is called
    // whatever isCulling says, so the action has to ask IsCulling itself.
    if (cullingAction) cullingAction(*this);
}

std::vector<MeshPart> MapLayoutDecorGameObject::Parts() const {
    return PartsOf(GetObject(), decorFilterRenderers);
}

void IndoorGameObject::Describe(Fields& f) {
    f.Add("gameObjectCombineMode", gameObjectCombineMode);
    f.Add("gameObjectFilterRenderers", gameObjectFilterRenderers);
}

void IndoorGameObject::Init(const IndoorGameObjectDataConfig& data) {
    PlaceByRecord(GetObject(), data);
}

std::vector<MeshPart> IndoorGameObject::Parts() const {
    return PartsOf(GetObject(), gameObjectFilterRenderers);
}

}  // namespace vx
