/*
 * Samples frames while the player walks laps at the costliest viewpoint of every world, and times
 * the loading of each world's map. For each world, Run times a load, makes the journey, searches a
 * grid for the viewpoint and then steers the player with joystick touches. The search comes after
 * the journey because it moves the player about and draws what is seen from each point. A failed
 * check throws and ends the whole case, so a summary stands for all worlds or is not given at all.
 */
#include "bench/OverworldCase.h"

#include "bench/FrameSamples.h"
#include "core/data/Worlds.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "drive/Controls.h"
#include "engine/render/Renderer.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::bench {
namespace {

/// Between the points tried in search of the busiest view.
constexpr float GRID_STEP = 6;
/// Dropped from this high, the player lands on whatever is there.
constexpr float DROP_HEIGHT = 3;
// At 60 frames a second this is 30 frames for each point tried, so it weighs heavily on how long
// the search takes.
constexpr double LANDING_SECONDS = 0.5;
/// A point where the player lands higher stands on a roof or a rock, where nobody walks.
constexpr float HIGHEST_GROUND = 2;
constexpr double LEG_SECONDS = 1.5;
constexpr int LAPS = 2;
// Counted in game frames by WaitUntil, so it allows 1800 steps however long they really take.
constexpr double LOAD_LIMIT_SECONDS = 30;
constexpr double JOURNEY_SECONDS = 3;

void Run(drive::Driver& driver, const std::string& line) {
    const Json answer = drive::Execute(driver, line);
    Expect(answer.Get("ok").AsBool(), "{}: {}", line, answer.Dump());
}

// Needs the gameplay scene to be up, as the instance is dereferenced at once.
GameplaySceneManager& Scene() {
    return *GameplaySceneManager::Instance();
}

}  // namespace

Json OverworldCase::Run() {
    FrameSamples all;
    Json::Array worlds;
    // The game starts in the first world, so it is loaded last, after the others have released it.
    for (int world = 1; world <= WORLD_COUNT; ++world) {
        // With three worlds, for example, the order would be 1, 2, 0.
        const int index = world % WORLD_COUNT;
        const double loadMs = LoadMs(index);
        _slowestLoadMs = std::max(_slowestLoadMs, loadMs);
        Travel(index);
        // Walking changes nothing: no pickup, area or person takes notice of an untagged player.
        const std::string tag = std::exchange(Scene().player->GetObject().tag, "");
        // The tag has to be cleared before this search, which already drops the player all over
        // the map.
        const Vec2 busiest = FindBusiestPoint();
        // The search leaves the player at the last point it tried, so the winner has to be visited
        // again. A Vec2 here holds x and z, which is why its y goes last, after the height.
        bench::Run(_driver, fmt::format("place {} {} {}", busiest.x, DROP_HEIGHT, busiest.y));
        _driver.Wait(LANDING_SECONDS);

        FrameSamples walk;
        for (int lap = 0; lap < LAPS; ++lap) {
            // Forward, right, back and left for equal times, so that an unhindered lap ends near
            // where it began.
            for (const Vec2& tilt : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
                const auto drag = drive::PlanStickDrag(tilt);
                Expect(drag.has_value(), "the joystick is hidden or covered");
                // The touch events run frames of their own through the driver, and those are not
                // sampled.
                _driver.TouchDown(drag->from);
                _driver.TouchMove(drag->to);
                for (double left = LEG_SECONDS; left > 0; left -= drive::Driver::FRAME) {
                    walk.Sample(_driver);
                    all.Sample(_driver);
                }
                _driver.TouchUp(drag->to);
            }
        }
        // Put back before the next world, whose journey needs the player to be noticed again.
        Scene().player->GetObject().tag = tag;
        Json figures = walk.Summary();
        figures["world"] = index;
        figures["at"] = Json::Array{busiest.x, busiest.y};
        figures["map_load_ms"] = std::round(loadMs);
        worlds.push_back(std::move(figures));
    }
    Json summary = all.Summary();
    summary["worlds"] = std::move(worlds);
    return summary;
}

double OverworldCase::LoadMs(int world) {
    WorldMapController& maps = *Scene().worldMapController;
    const double start = NowMs();
    const AsyncHandle loading = maps.InitMainMap(world, -1, -1);
    // The load advances only as frames are stepped, so the time measured includes the work of
    // those frames.
    Expect(_driver.WaitUntil([&] { return loading->IsDone(); }, LOAD_LIMIT_SECONDS), "world {} did not load", world);
    return NowMs() - start;
}

void OverworldCase::Travel(int world) {
    bench::Run(_driver, fmt::format("console move_to_world {}", world));
    _driver.Wait(JOURNEY_SECONDS);
    // The wait is of fixed length, so both the world and the state are checked. Otherwise the
    // figures could be booked to the wrong world.
    Expect(TransformData().currentWorldID == world && Scene().state == GameState::BasicMovement,
           "the journey to world {} did not end", world);
}

Vec2 OverworldCase::FindBusiestPoint() {
    const MapLimitConfig& limit = Scene().worldMapController->mainMapController->limit;
    Vec2 busiest(Scene().player->Position().x, Scene().player->Position().z);
    // The player's own position is the first candidate, so there is an answer even if no grid
    // point does better.
    double highest = CostOfView(busiest);
    for (float x = limit.horizontal.x; x <= limit.horizontal.y; x += GRID_STEP) {
        for (float z = limit.vertical.x; z <= limit.vertical.y; z += GRID_STEP) {
            const double cost = CostOfView({x, z});
            // Strictly greater, so the earliest of equal points wins and repeated searches favour
            // the same one.
            if (cost > highest) highest = cost, busiest = {x, z};
        }
    }
    return busiest;
}

double OverworldCase::CostOfView(Vec2 point) {
    bench::Run(_driver, fmt::format("place {} {} {}", point.x, DROP_HEIGHT, point.y));
    _driver.Wait(LANDING_SECONDS);
    // Below any real cost, so a point on a roof loses to every point on the ground.
    if (Scene().player->Position().y > HIGHEST_GROUND) return -1;
    Renderer::DrawFrame();
    // A view of 5000 triangles in 10 draws costs 15000, so the number of draws usually decides.
    const FrameStats& stats = Renderer::Stats();
    // Each draw is weighed as a thousand triangles.
    return stats.triangles + 1000.0 * stats.draws;
}

}  // namespace vx::bench
