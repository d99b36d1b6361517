/*
 * Binds the message's one field, its canvas group, as a required one.
 */
#include "ui/panels/Notify.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Notify);

void Notify::Describe(Fields& f) {
    f.Require("canvasGroup", canvasGroup);
}

}  // namespace vx
