#pragma once

#include <vector>

#include "core/template/Singleton.h"
#include "engine/assets/Asset.h"
#include "ui/BaseScreen.h"

namespace vx {

class Image;
class Sprite;

namespace ZKR {
class BattleScreen;
}

/// The root of the battle's interface: a full screen of the host that holds the battle screen, the black cover of the
/// battle's fades and the ball pictures that stand for enemy creatures not met yet.
class ZKRGuiManager : public Singleton<ZKRGuiManager, BaseScreen> {
public:
    enum class GUIScreenType { BattleScreen };
    static constexpr int BALL_IMAGE_COUNT = 3;
    static constexpr float FADE_SECONDS = 0.75f;

    Ref<ZKR::BattleScreen> battleScreen;
    Ref<Image> fadeImage;
    /// Enemy creatures not yet met on the field show a ball instead of their picture.
    bool hideMonsterCard = false;
    std::vector<Asset<Sprite>> ballImages;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Builds both sides and the turns, and opens the battle screen. The battle calls it once the host shows this.
    void InitBattle();
    void ShowBattleScreen();
    void HideAllScreen();
    /// Hides the battle screen first, so that every battle runs its opening again.
    void SetScreens(const std::vector<GUIScreenType>& types);
    void SetScreen(GUIScreenType type);

    /// The cover catches touches from the start of the fade in to the end of the fade out.
    void DoFadeIn(Action onComplete = {});
    void DoFadeOut(Action onComplete = {});

    /// Which ball stands for a creature of that stored level: the shown level is one higher.
    static int GetBallImageIdx(int monsterLevel, bool isLegendMonster);
    const Asset<Sprite>& BallImage(int monsterLevel, bool isLegendMonster) const;
};

}  // namespace vx
