/*
 * Narrows the state passed down the tree: two nested groups at an alpha of 0.5 give 0.25, and an
 * inner one cannot restore touches that an outer one switched off.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CanvasGroup);

void CanvasGroup::Describe(Fields& f) {
    f.Add("alpha", _alpha);
    f.Add("interactable", interactable);
    f.Add("blocksTouches", blocksTouches);
    f.Operation("SetAlpha", this, &CanvasGroup::SetAlpha);
}

void CanvasGroup::Affect(CanvasState& state) const {
    state.tint.a *= _alpha;
    state.interactable &= interactable;
    state.blocksTouches &= blocksTouches;
}

}  // namespace vx
