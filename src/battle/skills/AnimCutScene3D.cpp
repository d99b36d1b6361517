/*
 * Registers two empty handlers under their event names, so that clips calling them find a receiver
 * that does nothing.
 */
#include "battle/skills/AnimCutScene3D.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AnimCutScene3D);

void AnimCutScene3D::Describe(Fields& f) {
    f.Operation("NormalAttackEvent", this, &AnimCutScene3D::NormalAttackEvent);
    f.Operation("DoneNormalAttackEvent", this, &AnimCutScene3D::DoneNormalAttackEvent);
}

}  // namespace vx
