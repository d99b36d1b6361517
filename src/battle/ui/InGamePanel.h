#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class BattleBarkUI;
class Button;
class Canvas;
class DamageBonusBarGroup;
class EnemyCardElement;
class Image;
class Label;
class MonsterSkillPanel;
class RectTransform;
class Sprite;

}  // namespace vx

namespace vx::ZKR {

class DamageBonusPanel;
class MonsterCardSelection;

/// The panel of the fight: the cards to send creatures from, the attack panel with its bar and skill buttons, swap,
/// target and speed, the enemy's roster and the message log.
///
/// A player's turn takes one action: the buttons that its turn shows accept the first attack or skill use, and an
/// ad's reward or a late pointer counts only while that same turn still waits.
class InGamePanel : public Component {
public:
    static constexpr int SPECIAL_COOLDOWN = 30;
    static constexpr int FAINTED = -1;
    static constexpr int EMPTY = -2;

    Ref<Label> toast;
    Ref<RectTransform> enemyPanel;
    Ref<Label> enemyName;
    std::vector<Ref<EnemyCardElement>> enemyCards;
    Ref<RectTransform> cardPanel;
    Template<MonsterCardSelection> cardTemplate;
    Ref<Label> yourMonsterTxt;
    Ref<Object> cardRoot;
    /// Showing it marks the next pick as a swap.
    Ref<Object> swapGroup;
    Ref<Button> swapBtn;
    Ref<Object> swapTut;
    Ref<Object> changeTargetTut;
    Ref<Object> changeBattleSpeedTut;
    Ref<Label> swapRemain;
    /// Shown on the swap button once no swap is left.
    Ref<Image> ads;
    Ref<Label> timeRemainTxt;
    Ref<RectTransform> attackPanel;
    Ref<Button> attackTutBtn;
    Ref<Button> attackBtn;
    Ref<Button> attackAdsBtn;
    Ref<Button> targetBtn;
    Ref<Object> specialAtk_ads;
    Ref<Object> specialAtk_free;
    Ref<Object> bottomBtnGroup;
    /// The first battle's first strike has been pointed at.
    bool isFirstStrike = false;
    Ref<Canvas> powerGause;
    Ref<DamageBonusBarGroup> damageBonusGroup;
    /// The bar of this battle, chosen on show.
    Ref<DamageBonusPanel> damageBonusPanel;
    Ref<MonsterSkillPanel> skill1Panel;
    Ref<MonsterSkillPanel> skill2Panel;
    /// The skill-ready effect, by element.
    std::vector<Template<>> skillAvaliableEffects;
    Ref<Object> skill1_Effect;
    Ref<Object> skill2_Effect;
    Ref<RectTransform> waitPanel;
    Ref<Button> pauseBtn;
    /// Its parent is the speed button.
    Ref<Label> gameSpeedTextUI;
    Ref<Image> gameSpeedImg;
    /// For the speeds 1, 1.5 and 2.
    std::vector<Asset<Sprite>> fastForwardBtnSprites;
    std::vector<Ref<Object>> btns;
    Ref<BattleBarkUI> barkUI;
    std::vector<Ref<MonsterCardSelection>> selections;

    /// The speed after `speed` in the cycle 1, 1.5, 2.
    static float NextBattleSpeed(float speed);
    /// The speed that the player last chose, or 1 when none of the three is stored.
    static float StoredBattleSpeed();
    static int SpeedSpriteIndex(float speed);

    void Describe(Fields& f) override;
    void Validate() const override;

    void SetUpDamageBonusBar();
    void InitMonsterCardSelections();
    void UpdateEnemyCard();
    EnemyCardElement* GetEnemyCardElement(int uniqueId) const;
    /// Showing them opens the wait of a player's turn for its action; hiding them ends it.
    void ShowAttackBtns(bool show);
    void SetLockingStatus(bool canUseSkill1, bool canUseSkill2, int SkillID1, int SkillID2);
    void SetUsingStatus(bool canUseSkill1, bool canUseSkill2);
    void DisableAllAtkBtn();
    void OnClick_NormalAtk();
    void OnClick_SpecialAtk();
    void SpecialAtkStartCountDown(int time);
    void CountDown(int time);
    void OnClick_ChangeTarget();
    void OnCLick_SwapMonster();
    void OnClick_BackToAtk();
    void OnClick_HideEnemyList();
    void SpawnSkill1PointVfx();
    void SpawnSkill2PointVfx();
    void ShowSkill1Point(float point);
    void ShowSkill2Point(float point);
    void ChangeBattleSpeed(float time);
    void OnClick_ChangeSpeedUI();

    /// The turn that showed the buttons still waits for its action.
    bool IsAwaitingAction() const { return _isAwaitingAction; }
    /// Identifies that turn, for a reward that arrives later.
    int ActionTurn() const { return _actionTurn; }
    /// Takes the turn's one action; false when it has been taken or `turn` has passed.
    bool TakeAction(int turn);
    bool TakeAction() { return TakeAction(_actionTurn); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine IECountDown(int time);
    void SetSpecialInteractable(bool interactable);
    void SetAttackInteractable(bool interactable);
    void SpawnSkillVfx(MonsterSkillPanel& panel, Ref<Object>& effect);
    void RefreshSwapButton();
    /// A reserve creature that no pick has claimed yet.
    bool HasCreatureToSwap() const;

    RoutineHandle _countDown;
    bool _isAwaitingAction = false;
    int _actionTurn = 0;
};

}  // namespace vx::ZKR
