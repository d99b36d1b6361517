#pragma once

#include <optional>

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// A step whose arrow stands at the player's feet and turns towards the nearest target. The stage that wants it shows
/// it, from its group's event; the step only hides it once there is nothing left to point at.
class GuideArrowStep : public StoryQuestStep {
public:
    Ref<Object> arrowTut;

    void Describe(Fields& f) override;
    void Validate() const override;

protected:
    /// Where the arrow points from `player`, or nothing.
    virtual std::optional<Vec3> GuideTarget(const Vec3& player) = 0;

    void OnLateUpdate() override;
};

}  // namespace vx
