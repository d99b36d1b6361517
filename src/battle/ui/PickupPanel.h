#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class Button;
class Label;

}  // namespace vx

namespace vx::ZKR {

class MonsterCardPickup;

/// The team pick before a battle: the opponent's roster, the battle team and the player's collection. Cards fly
/// between the team row and the collection, one move at a time.
class PickupPanel : public Component {
public:
    static constexpr int GRID_COLUMNS = 4;
    static constexpr int MIN_GRID_CARDS = 12;
    /// What the labels give as the most creatures on a side.
    static constexpr int SIDE_CAPACITY = 6;
    static constexpr float BADGE_DELAY = 0.4f;
    static constexpr float PICK_SECONDS = 0.25f;
    static constexpr float UNPICK_SECONDS = 0.2f;
    static constexpr float MUSIC_VOLUME = 0.35f;
    static constexpr float BATTLE_MUSIC_VOLUME = 0.4f;

    Ref<Label> enemyNameTxt;
    Ref<Label> playerNameTxt;
    Ref<Label> monsterText;
    Ref<Object> cardRoot;
    Ref<Button> readyBtn;
    /// Single battle, double battle.
    std::vector<Ref<Object>> vsObjects;
    Ref<Button> runBtn;
    Template<MonsterCardPickup> cardTemplate;
    std::vector<Ref<MonsterCardPickup>> opponentCards;
    std::vector<Ref<MonsterCardPickup>> playerCards;
    /// The collection grid, built on every show.
    std::vector<Ref<MonsterCardPickup>> monsterCards;
    /// No card is flying.
    bool canAction = true;

    /// Always a whole number of rows, with one empty card at least.
    static int GridCardCount(int unlockedCount);

    void Describe(Fields& f) override;

    void SelectCard(MonsterCardPickup& card);
    void UnselectCard(MonsterCardPickup& card);
    void UpdateInfo();
    int GetPlayerCardCount() const;
    MonsterCardPickup* GetEmptyPlayerCard() const;
    MonsterCardPickup* GetEmptyMonsterCard() const;
    void ClearCard();
    void CheckRunAway();
    void ShowVsPanel(const std::vector<bool>& flags);
    void OnClick_Ready();
    void OnClick_RunAway();

private:
    void OnEnable() override;
    void FillOpponents();
    void FillCollection();
    void PointAt(Button& button) const;
};

}  // namespace vx::ZKR
