#pragma once

#include "engine/canvas/ChildLayout.h"

namespace vx {

/// Gives the children one size and lays them out in rows, from the top left.
class GridLayout final : public ChildLayout {
public:
    /// A width of 0 shares the room among `columns`.
    Vec2 cellSize{100};
    /// 0 for as many as fit.
    int columns = 0;
    /// Whether a row that is not full follows `align` instead of starting at the left.
    bool alignLastRow = false;

    GridLayout() { align = Anchor::Top; }
    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void Apply() override;
};

}  // namespace vx
