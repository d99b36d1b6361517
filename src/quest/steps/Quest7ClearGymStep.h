#pragma once

#include "quest/steps/PopupQuestStep.h"

namespace vx {

/// A gym leader's fight, which wins a badge: it is in the bag at once and turns in the popup until the player closes
/// it. Bind the leader's `onLoseFight` to OnCompleteFight and the popup's button to OnButton_CloseBadgePopup.
class Quest7ClearGymStep : public PopupQuestStep {
public:
    void Describe(Fields& f) override;
    void Validate() const override;

    virtual int BadgeID() const { return 0; }

    void OnCompleteFight();
    void OnButton_CloseBadgePopup() { ClosePopup(); }

protected:
    std::string_view CloseOperation() const override { return "OnButton_CloseBadgePopup"; }
    void OnPopupShown() override;
    void OnPopupHidden() override;
};

class Quest10ClearTheGym : public Quest7ClearGymStep {
public:
    int BadgeID() const override { return 1; }
};

class Quest15FightDrStep : public Quest7ClearGymStep {
public:
    int BadgeID() const override { return 2; }
};

class Quest23ClearTheGym : public Quest7ClearGymStep {
public:
    int BadgeID() const override { return 3; }
};

}  // namespace vx
