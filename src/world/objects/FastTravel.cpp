/*
 * Registers the component and publishes its reference and press handler under names that data can
 * bind to.
 */
#include "world/objects/FastTravel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FastTravel);

void FastTravel::Describe(Fields& f) {
    f.Add("selectedTrans", selectedTrans);
    f.Operation("OnClick_SelectPlace", this, &FastTravel::OnClick_SelectPlace);
}

}  // namespace vx
