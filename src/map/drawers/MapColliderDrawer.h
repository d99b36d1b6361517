#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "map/format/SceneryRecords.h"

namespace vx {

/// Creates the invisible solids of a layout. Those with exactly the same rotation share one child object.
class MapColliderDrawer : public Component {
public:
    /// Adds to what is already there.
    void DrawMapCollider(const std::vector<MapColliderDataConfig>& mapColliderDatas);
    void ClearMapCollider();

private:
    Object& GroupFor(const Vec3& eulerAngles);

    std::vector<std::pair<Vec3, Ref<Object>>> _groups;
};

}  // namespace vx
