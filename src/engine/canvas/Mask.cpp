/*
 * Narrows the inherited clip to the object's padded bounds, so a mask inside another shows only
 * their overlap.
 */
#include "engine/canvas/Mask.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Mask);

void Mask::Describe(Fields& f) {
    f.Add("padding", padding);
}

void Mask::Affect(CanvasState& state) const {
    state.clip = state.clip.Within(state.Bounds(padding.Shrink(state.rect)));
    state.isMasked = true;
}

}  // namespace vx
