/*
 * Runs the team pick: it fills the opponent row, the empty team row and the collection grid on
 * enabling, then moves creatures between the last two until the player starts or runs away. A move
 * flies a card to its target, copies the creature there and empties the source. The order of
 * playerCards and monsterCards matters, since free slots are searched from the front. The
 * canAction flag is shared by moves and exits: it blocks input during a flight and stays off once
 * the panel is being left. The first battle also moves a tutorial pointer along.
 */
#include "battle/ui/PickupPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/MonsterCardPickup.h"
#include "battle/ui/VersusPanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/MonsterAssetSO.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/Util.h"
#include "core/template/Timer.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/npc/NpcController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::ZKR {
namespace {

// Expects the scene manager and its battle state to exist; neither is checked here.
BattleState& State() {
    return *GameplaySceneManager::Instance()->battleState;
}

BattleController& Controller() {
    return *GamePlayManager::Instance()->battleController;
}

// Used for both the pick music and the battle music, so the two follow the same place. Anything
// other than a gym gets the normal set.
AudioManager::MusicType MusicOfPlace() {
    return State().indoorMusicType == IndoorMusicType::Gym ? AudioManager::MusicType::Gym
                                                           : AudioManager::MusicType::Normal;
}

std::string Count(std::string_view pattern, int count, int capacity) {
    return Format(pattern, count, capacity);
}

// Gives an empty string when the battle has no NPC, so event names built from it then end in an
// underscore.
std::string NpcEventId() {
    return State().npc ? State().npc->EventFirebaseNameID() : std::string();
}

std::string Starter() {
    return std::string(DataRuntimeManager::Instance()->GetTypeFirstMonster());
}

}  // namespace

VX_REGISTER(PickupPanel);

// Rounds down to full rows and adds one more, so a full last row still gets spare cards. With 4
// columns, 5 creatures give the minimum of 12, 11 give 8 + 4 = 12, and 12 give 16.
int PickupPanel::GridCardCount(int unlockedCount) {
    return std::max(MIN_GRID_CARDS, unlockedCount / GRID_COLUMNS * GRID_COLUMNS + GRID_COLUMNS);
}

void PickupPanel::Describe(Fields& f) {
    f.Require("enemyNameTxt", enemyNameTxt);
    f.Require("playerNameTxt", playerNameTxt);
    f.Require("monsterText", monsterText);
    f.Require("cardRoot", cardRoot);
    f.Require("readyBtn", readyBtn);
    f.Require("vsObjects", vsObjects);
    f.Require("runBtn", runBtn);
    f.Require("cardTemplate", cardTemplate);
    f.Require("opponentCards", opponentCards);
    f.Require("playerCards", playerCards);
    f.Operation("OnClick_Ready", this, &PickupPanel::OnClick_Ready);
    f.Operation("OnClick_RunAway", this, &PickupPanel::OnClick_RunAway);
}

void PickupPanel::OnEnable() {
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayPickupMusicBG(MusicOfPlace());
    audio.SetBGMusicVolumn(MUSIC_VOLUME);
    // Both ways out leave this off, so a new show has to turn it on again.
    canAction = true;
    FillOpponents();
    // The team starts empty on each show. The grid below lists the whole collection, so a creature
    // left here from the last show would appear twice.
    for (const Ref<MonsterCardPickup>& slot : playerCards) slot->Init(MonsterCardBase::NO_CREATURE, 0, -1);
    FillCollection();
    // Must follow the fills, because it counts the team slots that hold a creature.
    UpdateInfo();
    CheckRunAway();
    // Hides both badges; the timer shows the fitting one after 0.4 seconds. The flags follow the
    // order of vsObjects: single, then double.
    ShowVsPanel({false, false});
    Timer::Schedule(
        this, BADGE_DELAY,
        [this] {
            const bool isSingle = Controller().battleType == BattleController::BattleType::Single;
            ShowVsPanel({isSingle, !isSingle});
        },
        true);
}

void PickupPanel::FillOpponents() {
    const auto& roster = Controller().enemyIds;
    for (int slot = 0; slot < static_cast<int>(opponentCards.size()); ++slot) {
        MonsterCardPickup& card = *opponentCards[slot];
        card.isPlayerCard = false;
        // Slots beyond the roster are emptied, so a shorter roster leaves no opponent from an
        // earlier show.
        if (slot >= static_cast<int>(roster.size())) {
            card.Init(MonsterCardBase::NO_CREATURE, 0, -1);
            continue;
        }
        card.Init(roster[slot].id, roster[slot].level, -1);
        if (OtherData().firstBattle) {
            // The first battle doubles the opponent's health, and its card says so.
            const int health = static_cast<int>(DataConfigManager::Instance()->GetHealthStat(card.id, card.level));
            card.healthStatText->SetText("<sprite=0>" + Util::ConvertToString(2.0 * health));
        }
    }
}

void PickupPanel::FillCollection() {
    const UserDataRuntime& user = UserData();
    const int unlocked = user.GetTotalMonsters();
    // Returns the old cards to the pool before new ones are spawned, otherwise the grid would grow
    // with each show.
    ClearCard();
    const int total = GridCardCount(unlocked);
    for (int index = 0; index < total; ++index) {
        MonsterCardPickup& card = Pool::Spawn(cardTemplate, cardRoot.Get());
        card.action = MonsterCardPickup::PickUpAction::Select;
        // A pooled card may come back at any place among its siblings; moving it last keeps the
        // grid in the order of monsterCards.
        card.GetObject().SetAsLastSibling();
        if (index < unlocked) {
            const UserMonsterDataRuntime& creature = *user.unlockedMonsters[index];
            card.isPlayerCard = true;
            card.Init(creature.id, creature.level, creature.uniqueID);
        } else {
            card.Init(MonsterCardBase::NO_CREATURE, 0, -1);
        }
        monsterCards.emplace_back(&card);
    }
    // The tutorial starts at the first creature; SelectCard moves the pointer on to the ready
    // button once that card has landed.
    if (OtherData().firstBattle && !monsterCards.empty()) PointAt(monsterCards.front()->Btn());
}

void PickupPanel::UpdateInfo() {
    constexpr std::string_view COUNT = " <color=green>({0}/{1})</color>";
    const int picked = GetPlayerCardCount();
    const int unlocked = UserData().GetTotalMonsters();
    const std::string& opponent = ZKRGuiManager::Instance()->battleScreen->versusPanel->cName;
    enemyNameTxt->SetText(opponent + Count(COUNT, static_cast<int>(Controller().enemyIds.size()), SIDE_CAPACITY));
    // The name is the player's own text and goes into a label that reads tags, so its markup is
    // escaped before the colored count is added.
    playerNameTxt->SetText(EscapeMarkup(UserData().userName) + Count(COUNT, picked, SIDE_CAPACITY));
    // Counts what is still in the grid: 9 creatures with 2 picked read "(7/9)".
    monsterText->SetText(Count("<color=green>({0}/{1})</color>", unlocked - picked, unlocked));
    readyBtn->SetInteractable(picked >= 1);
}

// Counts occupied slots, so a card in flight still counts on the side it is leaving until it
// lands.
int PickupPanel::GetPlayerCardCount() const {
    return static_cast<int>(std::ranges::count_if(playerCards, [](const auto& card) { return !card->CanFill(); }));
}

MonsterCardPickup* PickupPanel::GetEmptyPlayerCard() const {
    for (const Ref<MonsterCardPickup>& card : playerCards) {
        if (card->CanFill()) return card.Get();
    }
    return nullptr;
}

// GridCardCount leaves at least one spare card, and picking frees more, so a filled grid has a
// place for a returning creature. Null is still possible before the grid is built.
MonsterCardPickup* PickupPanel::GetEmptyMonsterCard() const {
    for (const Ref<MonsterCardPickup>& card : monsterCards) {
        if (card->CanFill()) return card.Get();
    }
    return nullptr;
}

void PickupPanel::ClearCard() {
    for (const Ref<MonsterCardPickup>& card : monsterCards) {
        if (!card) continue;
        // Reset before the card goes to the pool, so that its next user doesn't inherit the
        // player's mark.
        card->isPlayerCard = false;
        Pool::Despawn(card->GetObject());
    }
    monsterCards.clear();
}

void PickupPanel::CheckRunAway() {
    runBtn->SetActive(State().canRun);
}

void PickupPanel::ShowVsPanel(const std::vector<bool>& flags) {
    // Stops at the shorter of the two lists, so surplus badges keep their state and surplus flags
    // are ignored.
    for (std::size_t badge = 0; badge < vsObjects.size() && badge < flags.size(); ++badge) {
        vsObjects[badge]->SetActive(flags[badge]);
    }
}

void PickupPanel::SelectCard(MonsterCardPickup& card) {
    if (!canAction) return;
    canAction = false;
    MonsterCardPickup* slot = GetEmptyPlayerCard();
    if (!slot) {
        // A full team ends the move here, and without a flight no callback would release the input
        // again.
        canAction = true;
        return;
    }
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const auto& bodies = AssetsSO::Instance()->GetMonsterAsset(card.id).monsters;
    const auto stage = static_cast<std::size_t>(tables.GetEvolutionLevel(card.id, card.level));
    // The voice follows the evolution stage; a stage without a body is skipped and the pick goes
    // on silently.
    if (stage < bodies.size() && bodies[stage]) AudioManager::Instance()->PlaySoundSFX(bodies[stage]->voiceSfx);
    Ref<MonsterCardPickup> from = &card;
    Ref<MonsterCardPickup> to = slot;
    card.MoveTo(slot->CardPosition(), PICK_SECONDS, Guard([this, from, to] {
                    to->isPlayerCard = true;
                    // The target copies the creature before the source is emptied. In the reverse
                    // order it would take over an empty card.
                    to->Init(from->id, from->level, from->uniqueId);
                    from->Init(MonsterCardBase::NO_CREATURE, 0, -1);
                    from->GetObject().SetAsLastSibling();
                    // The emptied card goes to the end of the list as it does on screen, which
                    // keeps creatures packed at the front: picking A from A, B, C leaves B, C,
                    // empty.
                    std::erase(monsterCards, from);
                    monsterCards.push_back(from);
                    UpdateInfo();
                    canAction = true;
                    if (OtherData().firstBattle) PointAt(*readyBtn);
                }));
}

void PickupPanel::UnselectCard(MonsterCardPickup& card) {
    if (!canAction) return;
    MonsterCardPickup* empty = GetEmptyMonsterCard();
    // Leaves before canAction is cleared, so a refused return doesn't lock the panel.
    if (!empty || monsterCards.empty()) return;
    canAction = false;
    // Read before the list changes: after the insert below, front() would be the empty card
    // itself.
    const Vec3 front = monsterCards.front()->CardPosition();
    Ref<MonsterCardPickup> from = &card;
    Ref<MonsterCardPickup> to = empty;
    card.GetObject().SetAsLastSibling();
    // The slot being vacated moves to the back of the team. From A, B and four empty slots,
    // returning A puts B first, and the next pick lands right behind it.
    std::erase(playerCards, from);
    playerCards.push_back(from);
    empty->GetObject().SetSiblingIndex(0);
    std::erase(monsterCards, to);
    // The returned creature takes the first place in the grid, matching the sibling index set
    // above, so it is easy to find again.
    monsterCards.insert(monsterCards.begin(), to);
    card.MoveTo(front, UNPICK_SECONDS, Guard([this, from, to] {
                    to->isPlayerCard = true;
                    to->Init(from->id, from->level, from->uniqueId);
                    from->Init(MonsterCardBase::NO_CREATURE, 0, -1);
                    UpdateInfo();
                    canAction = true;
                }));
}

void PickupPanel::OnClick_Ready() {
    // One team goes into one battle: a second press, or one while a card is still flying, would start it again or
    // without that creature.
    if (!canAction || GetPlayerCardCount() == 0) return;
    // Nothing in this handler turns it back on, so cards can't be moved after the rosters are
    // read; the next OnEnable does.
    canAction = false;
    readyBtn->SetInteractable(false);
    BattleController& controller = Controller();
    // Both rosters are loaded before the battle starts. The full rows are passed, empty slots
    // included.
    controller.LoadPlayerData(playerCards);
    controller.LoadEnemyData(opponentCards);
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayBattleMusicBG(MusicOfPlace());
    audio.SetBGMusicVolumn(BATTLE_MUSIC_VOLUME);
    controller.StartGameHandle();

    const Ref<NpcController>& npc = State().npc;
    const std::string playerRoster =
        State().battleController ? State().battleController->GetPlayerMonsterIdStr() : std::string();
    // The attempt number is the NPC's win count plus one: no wins, or no NPC, gives "1", and 2
    // wins give "3".
    LogEvent(Starter() + "_StartBattle_" + NpcEventId(), {{"Restart", std::to_string((npc ? npc->WinCount() : 0) + 1)},
                                                          {"TotalMonster", UserData().GetAllMonsterStr()},
                                                          {"MonsterBattle", playerRoster},
                                                          {"Session", FirebaseManager::SessionCount()},
                                                          {"Day", FirebaseManager::DayCount()}});
    FirebaseManager::Instance()->Event_BattleStart();
    LogEvent(Starter() + "_Interact_" + NpcEventId(), {{"InteractResult", "Ready"},
                                                       {"Session", FirebaseManager::SessionCount()},
                                                       {"Day", FirebaseManager::DayCount()}});
}

void PickupPanel::OnClick_RunAway() {
    // The panel shows until the map is back; a second press would leave the battle twice.
    if (!canAction) return;
    // Stays off until the panel is enabled again, which also blocks OnClick_Ready after running
    // away.
    canAction = false;
    GameplaySceneManager::Instance()->ReturnFromBattle();
    const Ref<NpcController>& npc = State().npc;
    LogEvent((npc ? npc->ID_NAME() : std::string()) + "_Start",
             {{"BattleRunAway", 1}, {"Day", FirebaseManager::DayCount()}});
    LogEvent(Starter() + "_Interact_" + NpcEventId(), {{"InteractResult", "RunAway"},
                                                       {"Session", FirebaseManager::SessionCount()},
                                                       {"Day", FirebaseManager::DayCount()}});
}

void PickupPanel::PointAt(Button& button) const {
    GuiManager::Instance()->tutBase->Show(button);
}

}  // namespace vx::ZKR
