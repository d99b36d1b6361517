#include "world/objects/FoodCollection.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FoodCollection);

}  // namespace vx
