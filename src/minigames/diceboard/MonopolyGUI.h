#pragma once

#include <vector>

#include "core/template/Singleton.h"
#include "minigames/diceboard/MonopolyDataConfig.h"

namespace vx {

class MonopolyAchievementPopup;
class MonopolyMainScreen;
class MonopolyRewardPopup;
class UserOfferPopup;

/// The dice board's own interface: its screen, which never shows together with one of its two popups.
class MonopolyGUI : public Singleton<MonopolyGUI> {
public:
    static constexpr float AUTO_REWARD_SECONDS = 1.5f;

    Ref<MonopolyMainScreen> mainScreen;
    Ref<MonopolyRewardPopup> rewardPopup;
    Ref<MonopolyAchievementPopup> achievementPopup;
    /// The holiday offer, whose packs bring dice.
    Ref<UserOfferPopup> xMasOffer;

    void Describe(Fields& f) override;

    /// Hides both popups, paying a landing reward that is still unclaimed.
    void ShowMainScreen();
    void ShowRewardPopup(int id, int quantity, Action callback);
    /// The same, claimed by itself a moment later.
    void ShowAutoRewardPopup(int id, int quantity, Action callback);
    /// Fills the milestones from `monopolyAchievementDatas` unless it is null, and shows them when `show` is set.
    void LoadAndShowAchievementPopup(const std::vector<MonopolyAchievementData>* monopolyAchievementDatas, bool show);
    void OnClick_OpenXmasOffer();

private:
    void OnCreatedSingleton() override;
};

}  // namespace vx
