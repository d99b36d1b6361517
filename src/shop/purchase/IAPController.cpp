#include "shop/purchase/IAPController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(IAPController);

void IAPController::Init() {
    // TODO(shop): set the store up.
}

}  // namespace vx
