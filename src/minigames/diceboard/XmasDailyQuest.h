#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;

/// One of the holiday event's daily quests, as a row of the quest journal: to do, to claim, or claimed.
class XmasDailyQuest : public Component {
public:
    /// Which of the six quests, 0 to 5.
    int id = 0;
    Ref<Image> claimableBtn;
    Ref<Image> notCompletedBtn;
    Ref<Image> claimedBtn;

    void Describe(Fields& f) override;

    void InitQuest(bool isCompleted, bool isClaimed);
    void CheckClaim();
    /// Pays the quest's dice: five for the free dice of the day, one for any other.
    void OnClick_ClaimQuest();
};

}  // namespace vx
