#pragma once

#include "quest/steps/GuideArrowStep.h"

namespace vx {

class FoodContainerQuest;

/// Apples scattered about, then the first feeding. Which apples are taken is saved, so a restart shows only the rest;
/// the arrow leads to the nearest. Bind InitCustom to `customInits` and the feeding stage's start to StartTutUpgrade.
class Quest1CollectAppleStep : public GuideArrowStep {
public:
    Ref<FoodContainerQuest> appleContainer;

    void Describe(Fields& f) override;
    void Validate() const override;

    void InitCustom();
    /// Moves on once every apple is taken.
    void OnFoodChanged();
    void StartTutUpgrade();
    void OnOpenUpgradeScreen();
    void OnClickUpgrade();
    void OnCloseUpgrade();

    bool IsAppleTaken(int index) { return FlagAt(index); }
    void OnAppleTaken(int index) { SetFlag(index); }

protected:
    std::optional<Vec3> GuideTarget(const Vec3& player) override;

private:
    int AppleCount() const;
};

}  // namespace vx
