/*
 * Bakes each place of a map set into a compressed layout, with a chart for worlds. The set's
 * grounds and decor are read once and one piece library serves all its places, so equal tiles are
 * shared and the tables can be written only at the end. For each variant of a place, the ground,
 * decor and colliders are built into a site, the things are turned into records, and the result is
 * finished and checked as an outdoor map or a room.
 */
#include <set>

#include "bake/Rule.h"
#include "bake/maps/Site.h"
#include "bake/templates/Expander.h"
#include "base/Compression.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

constexpr std::string_view PLACE_SUFFIX = ".map.json";
const ReadOptions STRICTLY{.strict = true};
/// How far inside the bounds the camera stops following, as least x, greatest x, least z and greatest z.
const Vec4 CAMERA_INSET{2, 2, 3, 3};

/// The NPCs, areas and objects of a place, as the lists of a layout.
struct Population {
    Json lists = Json::Members{};
    std::vector<Destination> destinations;
};

/// A thing names a preset of maps/presets.json and sets its parameters.
void AddThing(Job& job, const Json& presets, const Grid& grid, Json thing, Population& population) {
    // Copied before `is`, `at` and `set` are taken out. What then remains in the thing must be a
    // parameter.
    const std::string kind = thing.Get("is").AsText();
    const Json* preset = presets.Find(thing.Take("is").AsText());
    Expect(preset != nullptr, "there is no preset '{}'", kind);
    const auto at = FromJson<Vec2>(thing.Get("at"));
    thing.Take("at");
    Json changes = thing.Take("set");

    Json parameters = preset->Get("params");
    for (const auto& [name, value] : thing.AsObject()) {
        // Tested before the assignment, which would otherwise add the unknown name.
        Expect(parameters.Find(name), "a {} has no '{}'", kind, name);
        parameters[name] = value;
    }
    // A null in the preset's params marks a value that must be given. With {"id": null, "yaw": 0},
    // a thing may omit yaw but not id.
    for (const auto& [name, value] : parameters.AsObject()) Expect(!value.IsNull(), "a {} needs '{}'", kind, name);

    Json record = Json::Members{};
    // Only the base's record is used: its params do not carry over, and a base of its own is not
    // followed.
    if (const Json* base = preset->Find("base")) record = presets.Get(base->AsText()).Get("record");
    Merge(record, preset->Get("record"));
    record = Expander(job).Substitute(record, parameters);
    record["localPosition"] = ToJson(Vec3(at.x, grid.HeightAt(at), at.y));
    // Merged last, so `set` overrides the preset, the parameters and even the position found from
    // the grid.
    if (!changes.IsNull()) Merge(record, std::move(changes));

    Json& list = population.lists[preset->Get("list").AsText()];
    if (list.IsNull()) list = Json::Array{};
    if (const Json* id = record.Find("id")) {
        // Ids are compared within one list, so records in different lists may share one.
        for (const Json& other : list.AsArray()) Expect(other.Get("id") != *id, "the id {} is taken", id->Dump());
    }
    list.AsArray().push_back(std::move(record));
    // The place as written in `at` is what must be reachable, even if `set` moved the record.
    population.destinations.push_back({kind, at});
}

Population Populate(Job& job, const Site& site) {
    const Json presets = job.ReadJson("maps/presets.json");
    Population population;
    for (const Json& thing : site.place.things) {
        At("things: " + thing.Dump().substr(0, 70), [&] { AddThing(job, presets, site.grid, thing, population); });
    }
    return population;
}

Json FinishOutdoors(Site& site, const Population& population) {
    const CellRect& bounds = site.grid.Bounds();
    MapLayoutDataConfig& layout = site.layout;
    ReadJson(layout, population.lists, STRICTLY);
    if (site.place.kind == PlaceKind::Arena) {
        // An arena keeps no colliders, and returns before the start, the camera limits and the
        // checks of the ways.
        layout.mapColliderDatas.clear();
        return ToJson(layout);
    }
    layout.startPos = {site.place.start.x, site.grid.HeightAt(site.place.start), site.place.start.y};
    layout.startEulerAngle = {0, site.place.startYaw, 0};
    // Bounds from 0 to 19 in x and 0 to 9 in z give limits of 2 to 17 and 3 to 6.
    layout.mapLimitData = {Vec2(bounds.min.x + CAMERA_INSET[0], bounds.max.x - CAMERA_INSET[1]),
                           Vec2(bounds.min.y + CAMERA_INSET[2], bounds.max.y - CAMERA_INSET[3])};
    ExpectReachable(site, site.place.start, layout.specialAreaDatas, population.destinations);
    ExpectArrivals(site, layout.specialAreaDatas);
    return ToJson(layout);
}

Json FinishRoom(Site& site, const Population& population, const std::string& name) {
    Expect(site.layout.waterDatas.empty(), "a room cannot hold water; give it a ground that looks like water");
    auto floor = FromJson<IndoorLayoutDataConfig>(population.lists, STRICTLY);
    // Needs the tiles and decor already laid, as it looks up their nodes by key. The floor itself
    // then refers to the scenery by name only.
    site.pieces.AddRoom(name, site.layout);
    floor.indoorLayoutGameObjectData = {
        .key = name, .indoorLayoutType = static_cast<IndoorLayoutType>(site.set.type), .localScale = Vec3(1)};
    floor.indoorMusicType = site.place.music;
    floor.indoorColliderDatas = site.layout.mapColliderDatas;
    Expect(!floor.specialAreaDatas.empty(), "a floor needs an exit, stairs or an elevator");
    // A room has no start of its own, so the walk begins at the first area listed; the check above
    // makes sure there is one.
    const Vec3 wayIn = floor.specialAreaDatas.front().localPosition;
    ExpectReachable(site, {wayIn.x, wayIn.z}, floor.specialAreaDatas, population.destinations);
    ExpectArrivals(site, floor.specialAreaDatas);
    return ToJson(floor);
}

void BakePlace(Job& job, const MapSet& set, PieceLibrary& pieces, const Json& source, const std::string& id) {
    const auto place = FromJson<PlaceSource>(source, STRICTLY);
    // Site holds references to the set, the place and the pieces, so `place` must live as long as
    // it does.
    Site site{set, place, pieces};
    LayGround(site);
    PlantDecor(site);
    RaiseColliders(site);
    const Population population = Populate(job, site);
    const Json layout = place.kind == PlaceKind::Room ? FinishRoom(site, population, Path(id).filename())
                                                      : FinishOutdoors(site, population);
    // Chart and layout are written only once the reach and arrival checks, where they apply, have
    // passed.
    if (place.kind == PlaceKind::World) job.Write(id + "-chart.png", DrawChart(site).ToPng());
    job.Write(id + ".bytes", Deflate(layout.Dump()));
}

/// A place with "variants" is baked once for each, with that variant's values for its "$name" texts.
void BakeVariants(Job& job, const MapSet& set, const Json& sharedLegend, PieceLibrary& pieces,
                  const std::string& file) {
    Json source = job.ReadJson(file);
    Json variants = source.Take("variants");
    // A place without variants is baked once, under an empty name that adds nothing to the id.
    if (variants.IsNull()) variants[""] = Json::Members{};
    // The rows of the grid are kept out of the substitution and put back unchanged.
    const Json grid = source.Take("grid");
    Json legend = sharedLegend;
    for (const auto& [mark, entry] : source["legend"].IsNull() ? Json::Members{} : source["legend"].AsObject())
        legend[mark] = entry;
    source["legend"] = legend;

    for (const auto& [name, values] : variants.AsObject()) {
        Json variant = Expander(job).Substitute(source, values);
        variant["grid"] = grid;
        // Variant "fire" of town.map.json is written as town-fire, and the unnamed one as town.
        BakePlace(job, set, pieces, variant,
                  file.substr(0, file.size() - PLACE_SUFFIX.size()) + (name.empty() ? "" : "-" + name));
    }
}

void BakeSet(Job& job) {
    Json source = job.ReadJson(job.Source());
    // Taken out before the set is expanded, because its texts are substituted later with the
    // values of each variant.
    const Json legend = source.Take("legend");
    const auto set = FromJson<MapSet>(Expander(job).Substitute(source), STRICTLY);
    for (const auto& [name, ground] : set.grounds)
        Expect(ground.bandHeight >= 0.01f, "grounds: {}: the bands are too thin", name);
    PieceLibrary pieces(job);
    for (const std::string& file : job.List(job.Id(), std::string(PLACE_SUFFIX))) {
        At(file, [&] { BakeVariants(job, set, legend, pieces, file); });
    }
    // Must follow the last place, since each one may add pieces to the tables.
    pieces.WriteTables();
}

const bool registered = AddRule({".set.json", BakeSet, {"tools/bake/maps", "tools/bake/pictures", "src/map/format"}});

}  // namespace
}  // namespace vx::bake
