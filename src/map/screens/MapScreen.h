#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "ui/BaseScreen.h"

namespace vx {

class Button;
class Image;
class MapPanel;
class MinimapQuestStepIndicator;
class RectTransform;
class ScrollView;
class Sprite;

/// The world map: a panel for each world, whose tab opens once the world has been visited.
class MapScreen : public BaseScreen {
public:
    /// These three by world. A tab's second child is its highlight.
    std::vector<Ref<MapPanel>> panelMaps;
    std::vector<Ref<Button>> buttonMaps;
    std::vector<Ref<Object>> lockMaps;
    Ref<Image> viewPort;
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> playerTransform;
    /// A marker for each target that the current quest steps lead to.
    Template<MinimapQuestStepIndicator> questIndicatorPref;
    Ref<Button> btnBack;
    /// The action that the selected point offers.
    Ref<Object> goBtnInteract;
    Ref<Button> btnInteract;
    Ref<Image> imageInteract;

    void Describe(Fields& f) override;

    void OnClick_ChangeMap(int index);
    void OnClick_Interaction();
    void OnClick_Back();
    void SetButtonInteract(bool enable, const Asset<Sprite>& sprite, const Color& color, Action action);

    void ShowTutBack(Action onComplete);
    /// Points at a waypoint of the player's world, and then at the action button.
    void ShowTutTeleport(Action onClickTeleport);

private:
    void OnEnable() override;
    /// A marker on its world's map for each target that the current steps lead to.
    void ShowQuestTargets();

    int _selectedIndex = -1;
    Action _onClickInteract;
    /// Made as they are needed, and kept.
    std::vector<Ref<MinimapQuestStepIndicator>> _listMinimapQuestIndicator;
};

}  // namespace vx
