/*
 * Bakes small maps drawn as text and checks which maps are refused, with what words, and where the
 * colliders of a baked map stop a body. The maps share the set and the presets that the fixture
 * writes, and PutPlace joins each test's members to the same grid. Bake runs the baker and then
 * starts a new engine on its output, so a test reads assets only after it.
 */
#include "bake/Baker.h"
#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "map/drawers/MapColliderDrawer.h"
#include "map/format/MapLayoutDataConfig.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The signs of GRID. A map can replace a sign with a legend of its own, as the tests do to turn
// water into floor or a ramp into flat ground.
constexpr const char* SET = R"({"type": "Map1",
    "grounds": {"grass": {"material": ""}, "sea": {"water": true}},
    "legend": {".": {"ground": "grass"}, "#": {"ground": "grass", "solid": true}, "~": {"ground": "sea"},
               "1": {"ground": "grass", "level": 1}, "^": {"ground": "grass", "ramp": "North"}}})";

// A parameter whose default is null must be given, so a chest without an id is refused; to and yaw
// fall back to 0.
constexpr const char* PRESETS = R"({
    "chest": {"list": "collectableChestDatas", "params": {"id": null}, "record": {"id": "$id"}},
    "area": {"list": "specialAreaDatas", "params": {"type": null, "to": 0, "yaw": 0},
             "record": {"specialArenaType": "$type", "value1": "$to", "value3": "$to", "localEulerAngles": [0, "$yaw", 0]}}})";

/// A plateau reached by a ramp, an island reached by surfing, and a corner that is walled in.
constexpr const char* GRID = R"("grid": ["11#~~~~#.", "11#~~~~##", "^..~~~~..", "...~~~~.."])";

class MapBakeTest : public EngineTest {
protected:
    MapBakeTest() {
        Put("maps/isle.set.json", SET);
        Put("maps/presets.json", PRESETS);
    }

    void Put(const std::string& name, std::string_view text) const { WriteFile(temp.path / "content" / name, text); }
    void PutPlace(const std::string& name, std::string_view members) const {
        Put("maps/isle/" + name + ".map.json", fmt::format("{{{}, {}}}", GRID, members));
    }

    std::vector<std::string> Bake() {
        // The old engine goes first and a new one starts on the fresh data, even after mistakes,
        // so a test works on what was just baked.
        engine.reset();
        const auto report = Baker({temp.path, {temp.path / "content"}, temp.path / "data"}).Run();
        engine.emplace(Engine::Options{.dataFolders = {temp.path / "data"}});
        return report.mistakes;
    }
};

TEST_F(MapBakeTest, RefusesWhatCannotBeBuiltOrReached) {
    // Cells are [column, row], and row 0 is the last line of the grid. So [8, 0] lies across the
    // water, which no surfing area opens here, and [1, 2] is on the plateau, cut off once '^' is
    // no ramp. A door puts the player one row below itself, from [1, 0] to (1, -1), which is off
    // the grid.
    const std::pair<const char*, const char*> cases[] = {
        {R"("decor": [{"key": "oak", "at": [0, 0]}])", "the decor 'oak' has no model"},
        {R"("legend": {".": {"ground": "lava"}})", "there is no ground lava"},
        {R"("things": [{"is": "dragon", "at": [0, 0]}])", "no preset 'dragon'"},
        {R"("wibble": 1)", "unknown field 'wibble'"},
        {R"("things": [{"is": "chest", "id": 0, "colour": 1, "at": [0, 0]}])", "a chest has no 'colour'"},
        {R"("things": [{"is": "chest", "at": [0, 0]}])", "a chest needs 'id'"},
        {R"("things": [{"is": "chest", "id": 4, "at": [0, 0]}, {"is": "chest", "id": 4, "at": [1, 0]}])",
         "the id 4 is taken"},
        {R"("things": [{"is": "chest", "id": 0, "at": [8, 0]}])", "out of reach from the start: chest at (8, 0)"},
        {R"("things": [{"is": "area", "type": "Surfing", "at": [2, 0]}])", "three cells of open water"},
        {R"("legend": {"^": {"ground": "grass"}}, "things": [{"is": "chest", "id": 0, "at": [1, 2]}])", "out of reach"},
        {R"("things": [{"is": "area", "type": "MoveIndoor", "at": [1, 0]}])", "puts the player at (1, -1)"},
        {R"("things": [{"is": "area", "type": "Running", "yaw": 270, "at": [0, 0]}])",
         "where (1.25, -0.7) is not free"},
    };
    for (const auto& [members, cause] : cases) {
        PutPlace("world", members);
        EXPECT_THAT(Bake(), ElementsAre(AllOf(HasSubstr("maps/isle/world.map.json"), HasSubstr(cause))));
    }
}

TEST_F(MapBakeTest, RefusesAWayWithoutItsWayBack) {
    Put("layouts.asset.json",
        R"({"type": "WorldTextAssetsSO", "plantStartMap": "maps/isle/a", "fireStartMap": "maps/isle/a",
        "waterStartMap": "maps/isle/a", "worldTextAssetDatas": [{}, {"mapMainTextAsset": "maps/isle/b"}],
        "indoorTextAssetDatas": [{"indoorLayerTextAssets": ["maps/isle/down", "maps/isle/up"]}]})");
    // Arrivals lie behind the arrow, which points out of the map, and in front of the door.
    const auto area = [](std::string_view type, int to) {
        // A Running area in row 0 faces 180 degrees, out of the map. The door stands in row 1
        // because its arrival is one row lower, and from row 0 that would be off the grid.
        return fmt::format(R"({{"is": "area", "type": "{}", "to": {}, "yaw": {}, "at": [1, {}]}})", type, to,
                           type == "Running" ? 180 : 0, type == "MoveIndoor" ? 1 : 0);
    };
    const std::string room = R"("kind": "Room", "legend": {"~": {"ground": "grass"}}, )";
    // World 0 is a, named by the start maps, and world 1 is b; down and up are layers 0 and 1 of
    // one indoor place. Here each way has its counterpart, and each case below takes away just
    // one.
    const std::map<std::string, std::string> whole = {
        {"a", R"("things": [)" + area("Running", 1) + "," + area("MoveIndoor", 0) + "]"},
        {"b", R"("things": [)" + area("Running", 0) + "]"},
        {"down", room + R"("things": [)" + area("MoveOutdoor", 0) + "," + area("MoveIndoorLayer", 1) + "]"},
        {"up", room + R"("things": [)" + area("MoveIndoorLayer", 0) + "]"}};
    const std::array<std::string, 3> cases[] = {
        {"b", R"("things": [])", "world 1 has no way back"},
        {"down", room + R"("things": [)" + area("MoveIndoorLayer", 1) + "]", "has no exit"},
        {"up", room + R"("things": [)" + area("Digging", 0) + "]", "no counterpart"}};

    for (const auto& [name, members] : whole) PutPlace(name, members);
    EXPECT_THAT(Bake(), IsEmpty());
    for (const auto& [name, members, cause] : cases) {
        PutPlace(name, members);
        EXPECT_THAT(Bake(), ElementsAre(HasSubstr(cause)));
        // The good map comes back, so the next case has only its own mistake.
        PutPlace(name, whole.at(name));
    }
}

TEST_F(MapBakeTest, CollidersLetABodyUpTheRampAndNowhereElse) {
    PutPlace("world", R"("things": [{"is": "area", "type": "Surfing", "yaw": 90, "at": [2, 0]},
        {"is": "area", "type": "Surfing", "yaw": 270, "at": [7, 0]}, {"is": "chest", "id": 0, "at": [8, 1]}])");
    ASSERT_THAT(Bake(), IsEmpty());
    Object::Create("Map").Add<MapColliderDrawer>().DrawMapCollider(
        ReadMapLayout(*Asset<TextAsset>("maps/isle/world")).mapColliderDatas);
    auto& body = Object::Create("Body").Add<CharacterController>();

    // In turn: up the ramp in column 0 onto the plateau at 0.6; against the plateau's side from
    // below; at its edge from above, without falling off; at the shore, where column 3 is water;
    // and on the water at the edge of the map.
    const std::array<Vec3, 3> walks[] = {{Vec3(0, 0, 0), FORWARD, Vec3(0, 0.6f, 3.3f)},
                                         {Vec3(1, 0, 0), FORWARD, Vec3(1, 0, 1.25f)},
                                         {Vec3(1, 0.6f, 3), -FORWARD, Vec3(1, 0.6f, 1.75f)},
                                         {Vec3(1, 0, 0), RIGHT, Vec3(2.25f, 0, 0)},
                                         {Vec3(5, -0.25f, 0), -FORWARD, Vec3(5, -0.25f, -0.3f)}};
    for (const auto& [from, direction, end] : walks) {
        body.GetObject().SetPosition(from);
        // The downward part keeps the body on the floor, so the height it ends at is that of the
        // ground it reached.
        for (int step = 0; step < 100; ++step) body.Move((direction * 3.0f - UP * 5.0f) * Time::FIXED_STEP);
        EXPECT_THAT(body.Position(), IsNear(end));
    }
}

}  // namespace
}  // namespace vx::bake
