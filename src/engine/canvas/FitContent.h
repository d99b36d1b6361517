#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/LayoutRule.h"

namespace vx {

class Graphic;

/// Sizes its object to what a graphic would like: a label to its text, an image to its sprite, a bubble to its label.
class FitContent final : public LayoutRule {
public:
    Fit fit = Fit::Both;
    /// The graphic of a child; the object's own when empty.
    Ref<Graphic> source;
    Insets padding;
    Vec2 minSize{0};
    /// 0 for no limit. Text wraps at the width.
    Vec2 maxSize{0};

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void Apply() override;
};

}  // namespace vx
