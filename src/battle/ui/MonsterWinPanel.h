#pragma once

#include <optional>
#include <vector>

#include "core/data/EnemyDataConfig.h"
#include "engine/scene/Component.h"

namespace vx {

class EndgameRewardPanel;
class Image;
class Label;
class TextureView;

namespace ZKR {
class MonsterCardSelection;
}

/// The result of a wild battle: the caught creature with its stats and the button that adds it to the collection,
/// or, after a release, the rewards that the release pays.
class MonsterWinPanel : public Component {
public:
    static constexpr int X3_EXTRA = 2;
    static constexpr std::string_view X3_PLACEMENT = "x3_claim";

    Ref<TextureView> rawImage;
    Ref<Object> catchedObj;
    Ref<Object> catchFailedObj;
    /// Holds the rewards and their x3 button, which only a release shows.
    Ref<Object> rewardObj;
    Ref<Object> addToVornidexObj;
    Ref<Object> continueObj;
    Ref<ZKR::MonsterCardSelection> card;
    Ref<Object> victoryBanner;
    Ref<Object> successBanner;
    Ref<Label> atkTxt;
    Ref<Label> healthTxt;
    Ref<Label> speedTxt;
    Ref<Label> critTxt;
    Ref<Label> levelTxt;
    /// Stage 0, 1 and 2, and the legendary badge.
    std::vector<Ref<Image>> monsterEvols;
    int foodCount = 0;
    int coinCount = 0;
    int diamondCount = 0;
    Ref<EndgameRewardPanel> foodRwd;
    Ref<EndgameRewardPanel> coinRwd;
    Ref<EndgameRewardPanel> diamonRwd;
    /// The caught creature's record, or none after a release.
    std::optional<EnemyDataConfig> data;

    void Describe(Fields& f) override;

    void Show(const EnemyDataConfig* caught);
    void UpdateMonsterLevel(int id, int level);
    void OnClick_AddToVornidex();
    void OnClick_Continue();
    void OnClick_ClaimX3();

private:
    void ShowCaught(const EnemyDataConfig::Monster& creature);
    void ShowRewards();
    void Leave();

    bool _isLeaving = false;
};

}  // namespace vx
