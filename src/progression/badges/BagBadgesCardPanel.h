#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vx {

/// A badge's card in the bag's grid.
class BagBadgesCardPanel : public Component {
    // TODO(progression/badges): its picture, its name and the silhouette of a badge not held.
public:
    int id = -1;
    /// A badge not held.
    bool blur = false;

    void Init(int badgeId, std::function<void(BagBadgesCardPanel&)> onClick) {
        id = badgeId;
        _onClick = std::move(onClick);
    }
    void Select() {}
    void Unselect() {}

private:
    std::function<void(BagBadgesCardPanel&)> _onClick;
};

}  // namespace vx
