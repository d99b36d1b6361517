/*
 * Keeps an NPC's waypoints as child objects and picks which one comes next. Init fills the list
 * from a record or another path, and TryNextPoint moves the current index according to the mode.
 * Waypoints are stored as local positions, so they move along with the path's object. Random picks
 * and waiting times draw from one stream shared by all paths.
 */
#include "world/npc/PatrolPath.h"

#include <algorithm>

#include "engine/Service.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"

namespace vx {
namespace {

/// How NPCs wander is no rule of the game: it keeps a stream of its own, so that the NPCs of a map change no roll.
struct Wandering {
    // The fixed seed makes the stream start the same way in each run.
    Random random{0x5eed};
};

}  // namespace

VX_REGISTER(PatrolPath);

void PatrolPath::Describe(Fields& f) {
    f.Add("patrolPathMode", patrolPathMode);
    f.Add("waitTime", waitTime);
    f.Add("disappearTime", disappearTime);
}

void PatrolPath::AdoptWaypoints() {
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        Object& child = GetObject().Child(i);
        // Children made by AddWaypoint bear the same name and are already listed; without this
        // test they would appear twice.
        const bool listed = std::ranges::any_of(_waypoints, [&](const Ref<Object>& w) { return w.Get() == &child; });
        if (child.name == WAYPOINT && !listed) _waypoints.emplace_back(child);
    }
}

void PatrolPath::Init(const PatrolPathDataConfig& record) {
    AdoptWaypoints();
    patrolPathMode = record.patrolPathMode;
    waitTime = record.waitTime;
    disappearTime = record.disappearTime;
    for (const Vec3& position : record.pathWaypointLocalPos) AddWaypoint(position);
}

// Copies local positions into new children of this path, so the two paths share no waypoint
// objects.
void PatrolPath::Init(const PatrolPath& other) {
    patrolPathMode = other.patrolPathMode;
    waitTime = other.waitTime;
    disappearTime = other.disappearTime;
    for (const auto& waypoint : other._waypoints) AddWaypoint(*waypoint);
}

Object& PatrolPath::AddWaypoint(const Vec3& localPosition) {
    Object& waypoint = Object::Create(std::string(WAYPOINT), &GetObject());
    waypoint.SetLocalPosition(localPosition);
    _waypoints.emplace_back(waypoint);
    return waypoint;
}

float PatrolPath::GetWaitingTime() const {
    return Service<Wandering>().random.Range(0.0f, waitTime);
}

void PatrolPath::TryNextPoint() {
    const int count = Count();
    // Also keeps Loop from dividing by zero.
    if (count == 0) return;
    switch (patrolPathMode) {
        case PatrolPathMode::BackAndForth:
            if (count == 1) {
                _currentPoint = 0;
                return;
            }
            // The direction turns at the ends and is kept in between: three waypoints give 0, 1,
            // 2, 1, 0. A single one is handled above, since both tests would hold for it and lead
            // to -1.
            if (_currentPoint <= 0) _direction = 1;
            if (_currentPoint >= count - 1) _direction = -1;
            _currentPoint += _direction;
            return;
        case PatrolPathMode::Loop: _currentPoint = (_currentPoint + 1) % count; return;
        case PatrolPathMode::Roaming: {
            if (count == 1) {
                _currentPoint = 0;
                return;
            }
            const int drawn = Service<Wandering>().random.Range(0, count);
            // Never stays in place: with three waypoints, drawing 2 while at 2 gives 0.
            _currentPoint = drawn == _currentPoint ? (drawn + 1) % count : drawn;
            return;
        }
    }
}

// Works on world positions. The centre is the mean, not the middle: waypoints at 0, 0 and 6 on one
// axis give centre 2 and radius 4.
void PatrolPath::CaculateSphereOfPatrolPath(Vec3& centre, float& radius) const {
    centre = Vec3(0);
    for (const auto& waypoint : _waypoints) centre += waypoint->Position();
    centre /= static_cast<float>(std::max(Count(), 1));
    radius = 0;
    for (const auto& waypoint : _waypoints) radius = std::max(radius, glm::length(waypoint->Position() - centre));
}

}  // namespace vx
