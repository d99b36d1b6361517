#include "shop/offers/UserOfferPopupGroup.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UserOfferPopupGroup);

}  // namespace vx
