/*
 * Declares the popup that lists the roll milestones; Init has to fill it with tabs, while Show
 * only renews the roll count.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "minigames/diceboard/MonopolyDataConfig.h"
#include "ui/BasePopup.h"

namespace vx {

class Label;
class LocalizationData;
class MonopolyAchievementTab;

/// The milestones of the rolls, one tab each, with the rolls made so far.
class MonopolyAchievementPopup : public BasePopup {
public:
    Asset<LocalizationData> rollCountLocalizeData;
    Ref<Label> currentRollCountTxt;
    // The tabs that Init spawned, in the order of the milestones.
    std::vector<Ref<MonopolyAchievementTab>> monopolyAchievementTabs;
    // Copied by Init for each milestone and placed under `content`.
    Template<MonopolyAchievementTab> monopolyAchievementTab;
    Ref<Object> content;

    MonopolyAchievementPopup() { _coversWorld = false; }

    void Describe(Fields& f) override;

    void Init(const std::vector<MonopolyAchievementData>& monopolyAchievementDatas);
    void Show(Action onPreShow = {}, Action onAfterShow = {}) override;
    // Closes the popup; it grants no reward.
    void OnClick_ClaimReward();
};

}  // namespace vx
