#pragma once

#include "engine/canvas/ChildLayout.h"

namespace vx {

/// Lines the children up. Each keeps its size, except where its anchors stretch: across the line it then fills the
/// room, and along the line it gets an equal share of what the others leave.
class LineLayout : public ChildLayout {
protected:
    explicit LineLayout(int axis) : _along(axis), _across(1 - axis) {}

private:
    void Apply() override;
    Vec2 Measure(RectTransform& item) const;

    int _along;
    int _across;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { align = Anchor::Top; }
};

}  // namespace vx
