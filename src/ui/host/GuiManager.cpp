#include "ui/host/GuiManager.h"

#include "engine/fields/Fields.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

VX_REGISTER(GuiManager);

void GuiManager::Describe(Fields& f) {
    f.Add("expiredPopup", expiredPopup);
}

}  // namespace vx
