/*
 * Registers the component and describes its lines as a field.
 */
#include "world/npc/Content.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Content);

void Content::Describe(Fields& f) {
    f.Add("contents", contents);
}

}  // namespace vx
