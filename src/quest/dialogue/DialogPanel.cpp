/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "quest/dialogue/DialogPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(DialogPanel);

}  // namespace vx
