/*
 * Puts a badge at a position and resets its local turn and scale.
 */
#include "world/objects/Badges.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Badges);

void Badges::SetView(const Vec3& position) {
    GetObject().SetPosition(position);
    GetObject().SetLocalRotation(NO_ROTATION);
    GetObject().SetLocalScale(1);
}

}  // namespace vx
