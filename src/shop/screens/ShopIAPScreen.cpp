#include "shop/screens/ShopIAPScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ShopIAPScreen);

}  // namespace vx
