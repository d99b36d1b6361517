#pragma once

#include <memory>

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class AchievementQuestUIData;
class Button;
class Image;
class Label;
class Slider;

/// Draws one achievement at its current tier: the reward, the goal, the progress, and the button that suits it.
class AchievementQuestContainer : public Component {
public:
    Ref<Image> imageReward;
    /// The amount, or how long a timed piece lasts.
    Ref<Label> textAmmount;
    Ref<Label> textDescription;
    Ref<Label> textCompletion;
    /// Its range is 0 to 1.
    Ref<Slider> completeAmmount;
    Ref<Button> buttonClaimReward;
    Ref<Button> buttonClaimed;
    Ref<Button> buttonCannotClaimed;

    void Describe(Fields& f) override;

    void Init(std::shared_ptr<AchievementQuestUIData> row);
    void SetupCallback(Action onClaimReward) { _onClaimReward = std::move(onClaimReward); }
    void Refresh();
    const std::shared_ptr<AchievementQuestUIData>& Row() const { return _achievementQuestUIData; }
    bool CanReciveReward() const;

    void OnButtonClick_ClaimReward();
    void OnButtonClick_Claimed();
    void OnButtonClick_NotComplete();

private:
    void ShowReward();

    std::shared_ptr<AchievementQuestUIData> _achievementQuestUIData;
    Action _onClaimReward;
};

}  // namespace vx
