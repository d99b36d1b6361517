#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class TextureView;

}  // namespace vx

namespace vx::ZKR {

/// The opening of a battle: the player and the opponent face each other in two previews.
class VersusPanel : public Component {
public:
    /// The level that asks the preview for a person rather than a creature.
    static constexpr int NPC_FIGURE = -1;
    /// The figure of an opponent without data.
    static constexpr int FALLBACK_NPC = 4;

    Ref<TextureView> playerRawImage;
    Ref<TextureView> enemyRawImage;
    Ref<Label> playerNameTxt;
    Ref<Label> enemyNameText;
    std::vector<Ref<Image>> playerIcons;
    std::vector<Ref<Image>> enemyIcons;
    /// Single battle, double battle.
    std::vector<Ref<Object>> battleModes;
    /// The opponent's name, which the team pick shows too.
    std::string cName;

    void Describe(Fields& f) override;

    void ShowVsPanel(const std::vector<bool>& flags);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx::ZKR
