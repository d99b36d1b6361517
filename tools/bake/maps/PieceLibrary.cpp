/*
 * Writes the meshes and templates of a set's pieces and the tables that list them by key. Each
 * piece is made on first need and its node remembered, so later needs of the same key cost nothing
 * and a room can be put together from the remembered nodes. Tables grow along the way and are
 * written in one go at the end.
 */
#include "bake/maps/PieceLibrary.h"

#include "bake/templates/Expander.h"
#include "engine/fields/Codec.h"
#include "engine/render/Mesh.h"
#include "map/format/MapConstants.h"

namespace vx::bake {
namespace {

// Works on a copy, so one remembered node can be posed many times in a room.
Json Posed(Json node, const Vec3& position, const Vec3& eulerAngles, const Vec3& scale) {
    node["position"] = ToJson(position);
    node["rotation"] = ToJson(eulerAngles);
    node["scale"] = ToJson(scale);
    return node;
}

Json With(Json node, std::string_view member, Json value) {
    node[member] = std::move(value);
    return node;
}

}  // namespace

std::string PieceLibrary::WriteTemplate(const std::string& name, const Json& root) {
    const std::string id = fmt::format("{}/{}", _job.Id(), name);
    _job.Write(id + ".template", root.Dump());
    // The id goes without the file ending, which is the form the tables hold.
    return id;
}

void PieceLibrary::NeedTile(const std::string& key, const GroundKind& ground, bool isGreedy,
                            const std::function<Mesh()>& make) {
    // The first call for a key settles the piece: later grounds, greediness and `make` are
    // ignored.
    if (_tileNodes.contains(key)) return;
    const std::string name = "tiles/" + key;
    const std::string meshId = fmt::format("{}/{}", _job.Id(), name);
    const Mesh mesh = make();
    _job.Write(meshId + ".mesh", mesh.Save());

    Json::Array materials(1, ground.material);
    if (mesh.SubMeshCount() > 1) materials.emplace_back("");
    // Entered only after the mesh is made and written, so a failure there does not leave the key
    // marked as done.
    Json& node = _tileNodes[key];
    node["MeshRenderer"] = Json::Members{{"mesh", meshId}, {"materials", materials}};
    const Json mode = With({}, "tileCombineMode", isGreedy ? "Greedy" : "Default");
    // The game object component goes into a copy for the template; the remembered node stays free
    // of it, and so do the rooms.
    _tileTable[key]["mapTileAsset"] = WriteTemplate(name, With(node, "MapLayoutTileGameObject", mode));
}

void PieceLibrary::NeedDecor(const std::string& key, const MapSet& set) {
    if (_decorNodes.contains(key)) return;
    if (const auto kind = set.decor.find(key); kind != set.decor.end() && !kind->second.useTemplate.empty()) {
        _decorNodes[key] = Expander(_job).Template(kind->second.useTemplate);
        // A hand-written template is listed under its own id, and no new one is written.
        _decorTable[key]["mapDecorAsset"] = kind->second.useTemplate;
        return;
    }
    std::string model = fmt::format("models/{}/{}", _job.Id(), key);
    // Listed, not read: the maps need no new bake when a model changes.
    const std::vector<std::string> models = _job.List("models/maps", ".model.json");
    // Reads `model` by reference, so the second call tests the new path. The binary search needs
    // the list in sorted order.
    const auto exists = [&] { return std::ranges::binary_search(models, model + ".model.json"); };
    // Key "tree" falls back on models/maps/shared/tree, and "town/bench" on
    // models/maps/town/bench.
    if (!exists()) model = "models/maps/" + (key.find('/') == std::string::npos ? "shared/" + key : key);
    Expect(exists(), "the decor '{}' has no model in models/{} or models/maps/shared", key, _job.Id());

    _decorNodes[key]["ModelRenderer"]["model"] = model;
    _decorTable[key]["mapDecorAsset"] =
        WriteTemplate("decor/" + key, With(_decorNodes[key], "MapLayoutDecorGameObject", Json::Members{}));
}

void PieceLibrary::AddRoom(const std::string& key, const MapLayoutDataConfig& scenery) {
    Json::Array parts;
    for (const auto& tile : scenery.mapTileGODatas) {
        // The size comes from the two greedy corners, not from the tile's own scale, because a
        // merged base tile covers many cells.
        const Vec3 cells = MapConstants::GetScaleOfAreaOnGrid(tile.startGreedyPos, tile.endGreedyPos);
        // Throws for a key that was never needed, so NeedTile and NeedDecor must have run for all
        // the scenery.
        parts.push_back(Posed(_tileNodes.at(tile.key), tile.localPosition, tile.localEulerAngles, cells));
    }
    for (const auto& decor : scenery.mapDecorGODatas) {
        parts.push_back(
            Posed(_decorNodes.at(decor.key), decor.localPosition, decor.localEulerAngles, decor.localScale));
    }
    const Json root = Json::Members{{"IndoorGameObject", Json::Members{}}, {"children", std::move(parts)}};
    _roomTable[key]["indoorGOAsset"] = WriteTemplate("rooms/" + key, root);
}

void PieceLibrary::WriteTables() {
    // Each table is written whole, even when it is empty.
    const auto write = [&](const char* name, const char* type, const char* member, const Json& table) {
        _job.Write(fmt::format("{}/{}.asset", _job.Id(), name), With(With({}, "type", type), member, table).Dump());
    };
    write("tiles", "MapLayoutTileAssetSO", "mapTileAssetDictionary", _tileTable);
    write("decor", "MapLayoutDecorAssetSO", "mapDecorAssetDictionary", _decorTable);
    write("rooms", "IndoorGameObjectAssetSO", "dictionaryIndoorLayoutAsset", _roomTable);
}

}  // namespace vx::bake
