/*
 * Registers the component and adds no behaviour here.
 */
#include "ui/panels/InternetCheckingScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(InternetCheckingScreen);

}  // namespace vx
