#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "minigames/ballsort/BaseClass.h"

namespace vx {

class AudioSource;
class Button;
class Image;
class Label;
class SortStartPanel;
class Sprite;
class SpriteRenderer;
class Texture;
class ThemeThumb;

/// Runs the ball-sort screen around its board: the start panel that spends a free play, the controls of a level, the
/// finish panel with its reward, the gift of a tube theme, the challenges and the sounds.
class UIController : public BaseClass {
public:
    static constexpr int UNDOS = 5;
    static constexpr int ENERGY_FROM_AD = 4;
    static constexpr int TICKET_ITEM = 210;
    static constexpr int AUDIO_SOURCES = 4;
    static constexpr float AUDIO_BUSY_SECONDS = 0.5f;

    Ref<SortStartPanel> startPanel;
    Ref<Object> getGiftBtn;
    Ref<Object> nextBtn;
    Ref<Object> finish;
    Ref<Object> finishConfet;
    Ref<Object> play;
    Ref<Object> theme;
    Ref<Object> rewardClaim;
    Ref<Object> undoVideo;
    Ref<Image> undoButton;
    Ref<Object> settingButton;
    Ref<Object> backSpecialButton;
    /// The picture behind the board, in the world.
    Ref<SpriteRenderer> background;
    Ref<Object> goldReward;
    Ref<Object> diamondReward;
    Ref<Object> appleReward;
    Ref<Button> btnAddTube;
    Ref<Object> goldRewardIcon;
    Ref<Object> diamondRewardIcon;
    Ref<Object> appleRewardIcon;
    Ref<Object> specialChoose;
    /// The finish panel's offer of a challenge, on levels that have one.
    Ref<Object> specialOffer;
    /// Swallows every tap between the solving move and the finish panel.
    Ref<Object> winBlock;
    Asset<Sprite> greenButton;
    Asset<Sprite> yellowButton;
    Ref<Label> levelText;
    Ref<Label> undoText;
    Ref<Label> rewardText;
    Ref<Label> diamondText;
    Ref<Label> appleText;
    Ref<AudioSource> touchAudio;
    Ref<AudioSource> finishAudio;
    std::vector<Ref<AudioSource>> listCacheFinishAudio;
    static inline UIController* INSTANCE = nullptr;
    bool soundEnabled = true;
    std::string levelParam;
    bool needNexLevelAfterClaim = false;
    int currentRw = 0;
    int undoCount = UNDOS;

    /// Rows of (lowest level, amount).
    static const std::map<int, int> DictionaryDiamond;
    static const std::map<int, int> DictionaryCoin;
    static const std::map<int, int> DictionaryApple;
    /// The currency of a level's reward and its amount.
    enum class Currency { Diamond, Coin, Food };
    static Currency RewardCurrency(int level);
    static int RewardAmount(int level);

    void Describe(Fields& f) override;

    void OnClick_StartGameFree();
    void OnClick_StartGameTicket();
    void clickUndo();
    void clickReset();
    void clickAddTube();
    void clickNextLevel();
    void OnClick_Claimx3();
    void clickGetReward();
    void clickClaimReward();
    void clickUseNowReward();
    void clickTheme();
    void clickCloseTheme();
    void showSpecialChoose();
    void clickPlaySpecial();
    void clickSkipSpecial();
    void clickBackSpecial();
    void clickLoveGame();

    void onLevelChange(int level);
    void onLevelSpecial(int level);
    bool isShowPopups() const;
    void onTouchTube();
    void onFinishTube();
    /// The level is solved; the finish panel opens a second later.
    void onWinPending();
    void onFinishLevel();

    void updateUndoCount(int count);
    void nextLevel();
    void claimx3();
    void showReward();
    void ShowAddGold(int g);
    void ShowAddDiamond(int g);
    void ShowAddApple(int g);
    void SetInteractiveButtonTubes(bool on);
    void preloadAudio();

    static int getGold();
    static void minusGold(int g);
    void setBackground(const Asset<Texture>& sprite);
    void showClaim(ThemeThumb& cell);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void StartPlay();
    void Credit(int amount);
    void FlyIcons(const Ref<Object>& icon, int count);
    void CloseFinish();

    std::vector<bool> _audioBusy;
    bool _isPlayingBeforeTheme = false;
};

}  // namespace vx
