#include "minigames/diceboard/XmasDailyQuest.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(XmasDailyQuest);

void XmasDailyQuest::Describe(Fields& f) {
    f.Add("id", id);
    f.Require("claimableBtn", claimableBtn);
    f.Require("notCompletedBtn", notCompletedBtn);
    f.Require("claimedBtn", claimedBtn);
}

void XmasDailyQuest::InitQuest(bool isCompleted, bool isClaimed) {
    if (isClaimed) return CheckClaim();
    claimableBtn->SetActive(isCompleted);
    notCompletedBtn->SetActive(!isCompleted);
    claimedBtn->SetActive(false);
}

void XmasDailyQuest::CheckClaim() {
    claimableBtn->SetActive(false);
    notCompletedBtn->SetActive(false);
    claimedBtn->SetActive(true);
}

}  // namespace vx
