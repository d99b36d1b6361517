#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

class TriggerPoint;
enum class GameState;

/// A shore, facing the water, where the player jumps onto the board and off it.
class SurfingAreaController : public SpecialArea {
public:
    /// On land and on the water.
    Ref<TriggerPoint> pointStart;
    Ref<TriggerPoint> pointEnd;

    void Describe(Fields& f) override;

    void OnShowSurfing();
    void OnOffSurfing();
    void Surfing();
    void OnEndSurfing();

private:
    /// Returns where the player will land: that far along the area's forward direction, as high as `side`.
    Vec3 SendPlayer(GameState state, float distance, const TriggerPoint& side) const;
};

}  // namespace vx
