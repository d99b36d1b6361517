/*
 * Turns collider records into colliders on child objects, one child for each distinct rotation.
 * The rotation sits on the child, so each collider needs only a centre and its measures in that
 * child's space. Clearing destroys the children along with their colliders.
 */
#include "map/drawers/MapColliderDrawer.h"

#include "base/Format.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"

namespace vx {
namespace {

/// Null for a shape that does not exist.
std::unique_ptr<Collider> MakeShape(const MapColliderDataConfig& data) {
    switch (data.mapColliderType) {
        case MapColliderType::Box: {
            auto box = std::make_unique<BoxCollider>();
            box->SetSize(data.size);
            return box;
        }
        case MapColliderType::Sphere: {
            auto sphere = std::make_unique<SphereCollider>();
            sphere->SetRadius(data.radius);
            return sphere;
        }
        case MapColliderType::Capsule: {
            auto capsule = std::make_unique<CapsuleCollider>();
            capsule->SetRadius(data.radius);
            capsule->SetHeight(data.height);
            // The stored number is cast without a check, so it must match the values of
            // CapsuleCollider::Axis.
            capsule->SetDirection(static_cast<CapsuleCollider::Axis>(data.capsuleDirection));
            return capsule;
        }
    }
    return nullptr;
}

}  // namespace

VX_REGISTER(MapColliderDrawer);

void MapColliderDrawer::DrawMapCollider(const std::vector<MapColliderDataConfig>& mapColliderDatas) {
    for (const MapColliderDataConfig& data : mapColliderDatas) {
        Object& group = GroupFor(data.localEulerAngles);
        std::unique_ptr<Collider> collider = MakeShape(data);
        if (!collider) continue;
        // The record's centre is in world coordinates. With the drawer at the origin and a group
        // turned 90 degrees about y, (3, 0, 0) becomes (0, 0, 3).
        collider->SetCenter(group.ToLocal(data.center));
        group.Add(std::move(collider));
    }
}

Object& MapColliderDrawer::GroupFor(const Vec3& eulerAngles) {
    for (const auto& [angles, group] : _groups) {
        // An exact comparison: 0 and 360 degrees get separate groups although they look the same.
        if (angles == eulerAngles) return *group;
    }
    Object& group =
        Object::Create(Format("Colliders ({0:F2}, {1:F2}, {2:F2})", eulerAngles.x, eulerAngles.y, eulerAngles.z));
    group.SetParent(&GetObject());
    group.SetLocalEuler(eulerAngles);
    group.layer = Layer::Ground;
    _groups.emplace_back(eulerAngles, group);
    return group;
}

void MapColliderDrawer::ClearMapCollider() {
    // The list is emptied here, so the next drawing creates new groups instead of adding to
    // destroyed ones.
    for (const auto& [angles, group] : std::exchange(_groups, {})) group->Destroy();
}

}  // namespace vx
