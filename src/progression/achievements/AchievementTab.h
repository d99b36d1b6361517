#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/RecyclingList.h"
#include "engine/scene/Component.h"

namespace vx {

class AchievementQuestUIData;

/// Lists every achievement, those to claim first and the finished ones last, and keeps the dot in step with claims.
class AchievementTab : public Component, public ListSource {
public:
    Ref<RecyclingList> recyclableScrollRect;

    void Describe(Fields& f) override;

    int GetItemCount() override { return static_cast<int>(_listAchievementQuestUIData.size()); }
    void SetCell(Object& cell, int index) override;
    void RefreshCell(Object& cell) override;

    /// Every row's claim ends here.
    void OnClaimedReward();
    /// Sorts the rows and fills the list anew from the top.
    void ResetCachedCell();
    void RefreshCachedCell();

    /// In the order shown.
    const std::vector<std::shared_ptr<AchievementQuestUIData>>& Rows() const { return _listAchievementQuestUIData; }

private:
    void OnEnable() override;
    void Build();

    std::vector<std::shared_ptr<AchievementQuestUIData>> _listAchievementQuestUIData;
};

}  // namespace vx
