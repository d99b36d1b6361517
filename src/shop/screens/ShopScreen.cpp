#include "shop/screens/ShopScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ShopScreen);

}  // namespace vx
