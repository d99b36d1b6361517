#pragma once

#include "engine/scene/Component.h"
#include "map/format/NPCDataConfig.h"

namespace vx {

/// The waypoints that an NPC walks, as children named "Waypoint" in the order they were added.
class PatrolPath : public Component {
public:
    static constexpr std::string_view WAYPOINT = "Waypoint";

    PatrolPathMode patrolPathMode = PatrolPathMode::BackAndForth;
    float waitTime = 3;
    /// How long a beaten creature stays away, in seconds.
    float disappearTime = 20;

    void Describe(Fields& f) override;

    /// Adds the record's waypoints after those it has, which include the children of its template named "Waypoint";
    /// an absent list adds none.
    void Init(const PatrolPathDataConfig& record);
    void Init(const PatrolPath& other);
    Object& AddWaypoint(const Vec3& localPosition);
    Object& AddWaypoint(const Object& waypoint) { return AddWaypoint(waypoint.LocalPosition()); }

    int Count() const { return static_cast<int>(_waypoints.size()); }
    bool IsValidPath() const { return Count() > 0; }
    Object& Waypoint(int index) const { return *_waypoints.at(index); }
    Object& GetCurrentPoint() const { return Waypoint(_currentPoint); }
    int CurrentPoint() const { return _currentPoint; }
    void SetCurrentPoint(int index) { _currentPoint = std::clamp(index, 0, std::max(Count() - 1, 0)); }
    /// From 0 up to `waitTime`.
    float GetWaitingTime() const;
    void TryNextPoint();
    /// The mean of the waypoints and the farthest of them from it. Only for a path that has waypoints.
    void CaculateSphereOfPatrolPath(Vec3& centre, float& radius) const;

private:
    void AdoptWaypoints();

    std::vector<Ref<Object>> _waypoints;
    int _currentPoint = 0;
    int _direction = 1;
};

}  // namespace vx
