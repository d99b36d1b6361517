#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vx {

class CanvasGroup;
class Image;
class Label;
class MonsterRaceMonsterAssetSO;

/// One of the player's racers, to switch to; locked while the switch cool-down runs.
class MonsterRaceSwitchButton : public Component {
public:
    static constexpr float SELECTED_ALPHA = 0.4f;
    static constexpr float SELECTED_SCALE = 1.3f;

    Ref<Image> imageMonsterIcon;
    Ref<Image> imageElementalIcon;
    Ref<Label> textCountdown;
    Ref<Image> imageCountdown;
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& f) override;

    void Init(int index, const MonsterRaceMonsterAssetSO& monsterRaceDataSO, std::function<void(int)> action);
    void SetSelected(bool isSelected);
    /// Without the flag the cool-down is hidden; with it, it shows the time left and a fill.
    void SetCountdown(bool isCountdown, float time = 0, float fillAmount = 0);
    void OnButtonClick_SwitchMonster();
    bool IsSelected() const { return _isSelected; }
    bool IsCountdown() const { return _isCountdown; }

private:
    bool _isSelected = false;
    int _index = 0;
    bool _isCountdown = false;
    std::function<void(int)> _actionOnCompleteSwitch;
};

}  // namespace vx
