#pragma once

#include "core/data/EnemyDataConfig.h"
#include "engine/scene/Callbacks.h"
#include "ui/BasePopup.h"

namespace vx {

class Button;
class Label;
class TextureView;

/// The card of a creature that was fished up: its name, level and figure, with a fight and a release.
class FishingRewardPopup : public BasePopup {
public:
    Ref<TextureView> rawImage;
    Ref<Label> fishName;
    Ref<Button> btnContinueBattle;
    EnemyDataConfig data;

    void Describe(Fields& f) override;

    void Init(const EnemyDataConfig& enemyDataConfig);
    void OnClick_ContinueBattle();
    void StartBattle();
    /// Lets the creature go: for it, a fight that the player won.
    void OnClick_CancelBattle();
    void ShowTutFightFishPopup(Action action);
    /// Fishing ended under the card: the figure goes and the card closes, whichever way it ended.
    void Abandon();

protected:
    void OnPreShow() override { _isShown = true; }
    void OnPreClose() override { _isShown = false; }

private:
    bool _isShown = false;
};

}  // namespace vx
