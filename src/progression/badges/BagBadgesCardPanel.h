#pragma once

#include <functional>

#include "progression/badges/BagCardCommonPanel.h"

namespace vx {

/// A badge of the bag's grid. One the player does not hold is a black silhouette named "???".
class BagBadgesCardPanel : public BagCardCommonPanel {
public:
    void Describe(Fields& f) override;

    /// The id is the badge's place in the registry; a negative one pads the grid.
    void Init(int badgeID, std::function<void(BagBadgesCardPanel&)> onClick);
    void OnClick_Select();

private:
    std::function<void(BagBadgesCardPanel&)> _onClick;
};

}  // namespace vx
