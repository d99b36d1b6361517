#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "map/culling/ICullingTransform.h"
#include "map/format/SceneryRecords.h"

/// The components at the root of the templates that tiles, decor and rooms are made from.
namespace vx {

class Material;
class Mesh;
class MeshRenderer;

/// None places a copy of the template, Default merges its meshes with others, Greedy stretches it over a rectangle.
enum class TileCombineMode { None, Default, Greedy };
enum class MapDecorCombineMode { None, Default };
enum class IndoorGameObjectCombineMode { None, Default };

/// One mesh of a template with what is needed to merge it.
struct MeshPart {
    explicit MeshPart(const MeshRenderer& renderer);

    std::shared_ptr<const Mesh> mesh;
    std::vector<Asset<Material>> materials;
    /// From the mesh's own space to the template's.
    Mat4 localToWorld;
};

class MapLayoutTileGameObject : public Component {
public:
    TileCombineMode tileCombineMode = TileCombineMode::Default;
    /// The object that holds the mesh; this one unless set.
    Ref<Object> tileTransform;

    void Describe(Fields& f) override;
    void Validate() const override { Part(); }
    void Init(const MapLayoutTileGODataConfig& data);
    MeshPart Part() const;
};

class MapLayoutDecorGameObject : public Component, public ICullingTransform {
public:
    using CullingAction = std::function<void(ICullingTransform&)>;

    MapDecorCombineMode decorCombineMode = MapDecorCombineMode::Default;
    /// The meshes to merge; all of the template's unless set.
    std::vector<Ref<MeshRenderer>> decorFilterRenderers;
    bool isCulling = false;

    void Describe(Fields& f) override;
    void Init(const MapLayoutDecorGODataConfig& data, const CullingAction& cullingAction);
    std::vector<MeshPart> Parts() const;

    bool IsCulling() const override { return isCulling; }
    Vec3 GetObjectPosition() const override { return Position(); }
    Object& GetObjectCulling() const override { return GetObject(); }
};

class IndoorGameObject : public Component {
public:
    IndoorGameObjectCombineMode gameObjectCombineMode = IndoorGameObjectCombineMode::Default;
    /// The meshes to merge; all of the template's unless set.
    std::vector<Ref<MeshRenderer>> gameObjectFilterRenderers;

    void Describe(Fields& f) override;
    void Init(const IndoorGameObjectDataConfig& data);
    std::vector<MeshPart> Parts() const;
};

}  // namespace vx
