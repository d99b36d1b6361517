/*
 * Asks the graphic for its preferred size within the limits, adds the padding and resizes the
 * object along the axes that `fit` names.
 */
#include "engine/canvas/FitContent.h"

#include "engine/canvas/Graphic.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FitContent);

void FitContent::Describe(Fields& f) {
    f.Add("fit", fit);
    f.Add("source", source);
    f.Add("padding", padding);
    f.Add("minSize", minSize);
    f.Add("maxSize", maxSize);
}

void FitContent::Validate() const {
    if (!source) GetObject().Require<Graphic>();
    Expect(!source || source->GetObject().Parent() == &GetObject(), "'source' must be a direct child");
}

void FitContent::Apply() {
    const Graphic* graphic = source ? source.Get() : GetObject().Get<Graphic>();
    if (!graphic) return;
    const Vec2 limit(maxSize.x > 0 ? maxSize.x : Graphic::UNLIMITED, maxSize.y > 0 ? maxSize.y : Graphic::UNLIMITED);
    // When just the height is fitted, text wraps at the width the object already has. With a limit
    // of 300 and 20 of padding, the graphic is offered 280.
    const float width = fit == Fit::Height ? LocalRect().Size().x : limit.x;
    const Vec2 wanted = graphic->PreferredSize(width - padding.Total().x) + padding.Total();
    // The minimum is applied last, so it wins over a smaller maximum.
    Resize(fit, glm::max(glm::min(wanted, limit), minSize));
}

}  // namespace vx
