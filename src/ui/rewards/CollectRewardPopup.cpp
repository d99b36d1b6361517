#include "ui/rewards/CollectRewardPopup.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CollectRewardPopup);

void CollectRewardPopup::Show(const std::vector<Item>&) {
    // TODO(ui): fill the rows and fade in.
    SetActive(true);
}

}  // namespace vx
