#include "ui/host/GuiManager.h"

#include "engine/fields/Fields.h"
#include "ui/home/BottomPanel.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

VX_REGISTER(GuiManager);

void GuiManager::Describe(Fields& f) {
    f.Add("expiredPopup", expiredPopup);
    f.Add("bottomPanel", bottomPanel);
}

}  // namespace vx
