/*
 * Adds the "battle" command, which works in three ways. "start" begins a real battle through the
 * gameplay scene, "leave" ends the running one with a chosen result, and the other steps stage the
 * battle screen with sample data. Staging is cumulative: it passes through versus, pick, cards and
 * fight in turn and returns at the step asked for, so a later step relies on the setup of the
 * earlier ones. The staged steps write to the same battle state and settings that real battles
 * use.
 */
#include "battle/controller/BattleController.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattlePausePopup.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "battle/ui/PopUpItem.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

// Passes between the versus step and the pick step: 192 frames.
constexpr double OPENING_SECONDS = 3.2;

/// The gameplay scene's battle layer.
ZKR::BattleController& Layer() {
    const auto manager = ZKR::GamePlayManager::Instance();
    // Both are checked, so that a missing layer gives an error answer instead of a null
    // dereference.
    Expect(manager && manager->battleController, "the gameplay scene has no battle layer");
    return *manager->battleController;
}

MonsterController& Fighter(int species, int level, int uniqueID) {
    // The stage follows from the level and decides which prefab is spawned.
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(species, level);
    MonsterController& body = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(species, stage));
    // The body comes from a pool, so it is reset before the new creature's data goes in.
    body.ResetMonsterData();
    const std::array datas{species, level, uniqueID};
    body.LoadData(datas);
    return body;
}

/// A trainer with three creatures, the second one fainted and the third on the field.
void SetUpTrainer(ZKR::BattleController& controller, bool isDouble) {
    // What is set here outlives the command, so a later step has to write all of it again.
    BattleState& state = *GameplaySceneManager::Instance()->battleState;
    EnemyDataConfig trainer;
    trainer.name = "Mira";
    trainer.monsters = {{.monster_id = 25, .monster_level = 30},
                        {.monster_id = 16, .monster_level = 12},
                        {.monster_id = 2, .monster_level = 140}};
    state.enemyDatas = trainer;
    state.mode = BattleMode::Trainer;
    state.battleController = &controller.GetObject().Require<ArenaBattleController>();
    TmpGameType& settings = TmpGameType::Current();
    settings.isCatchingModeCache = false;
    settings.battleTypeCache =
        isDouble ? ZKR::BattleController::BattleType::Double : ZKR::BattleController::BattleType::Single;
}

/// The roster as the battle would stand after the picks: the second creature fainted, the third on the field.
void LayOutSides(ZKR::BattleController& controller) {
    // The same three creatures as in SetUpTrainer, so change both together. The unique id 3 is
    // used again for the enemy body made in Battle.
    controller.enemyIds = {{.id = 25, .level = 30, .uniqueID = 1},
                           {.id = 16, .level = 12, .uniqueID = 2},
                           {.id = 2, .level = 140, .uniqueID = 3}};
    // The second enemy side gets a copy of the first creature, and does so for single battles too.
    controller.enemyIds2 = {controller.enemyIds[0]};
    // Emptied first, as the controller is used again by later steps and the player's creatures
    // would pile up in it.
    controller.playerIds.clear();
    for (const auto& creature : UserData().unlockedMonsters) {
        controller.playerIds.push_back({.id = creature->id, .level = creature->level, .uniqueID = creature->uniqueID});
    }
}

/// Brings up the battle screen at one of its steps: versus, pick, cards, fight, double, swap, skill, trainer-win,
/// caught, released, defeated or pause. With "taught" the player has been through every lesson of the battle.
/// "leave won" or "leave lost" ends the running battle with that result, as the result panels do. "start single" or
/// "start double" begins a real battle against the sample trainer, as an NPC would, and "start wild" one against a
/// wild creature, which can be caught: a sample one, or "start wild SPECIES LEVEL". "taught" after either also skips
/// the catch lesson.
Json Battle(Driver& driver, Arguments& arguments) {
    const std::string step = arguments.Word();
    if (step == "start") {
        const std::string kind = arguments.Word();
        Expect(kind == "single" || kind == "double" || kind == "wild", "a battle starts 'single', 'double' or 'wild'");
        // The sample opponent, kept when no species is given.
        EnemyDataConfig::Monster wild{.monster_id = 2, .monster_level = 0};
        // The options may come in either order: "start wild 7 12 taught" and "start wild taught 7
        // 12" mean the same. Any word other than "taught" is read as a species and must be
        // followed by a level.
        while (!arguments.IsEmpty()) {
            const std::string word = arguments.Word();
            if (word != "taught") {
                Expect(kind == "wild", "only a wild battle takes a species and a level");
                // A species that does not begin with a number makes stoi throw, which Run turns
                // into an error answer.
                wild = {.monster_id = std::stoi(word), .monster_level = RoundToInt(arguments.Number())};
                continue;
            }
            OtherDataRuntime& flags = OtherData();
            // Pointers, so that the loop writes to the saved flags themselves and not to copies.
            for (auto* lesson : {&flags.firstBattle, &flags.tutSuperCrit, &flags.tutSpeedUpGame, &flags.tutSwap,
                                 &flags.tutTarget, &flags.tutSkill, &flags.tutCatch}) {
                *lesson = false;
            }
        }
        GameplaySceneManager& scene = *GameplaySceneManager::Instance();
        // Checked before the opponent is loaded, so that a running battle keeps its own.
        Expect(scene.state != GameState::Battle, "a battle is running already");
        EnemyDataConfig opponent;
        if (kind == "wild") {
            const DataConfigManager& tables = *DataConfigManager::Instance();
            // The name belongs to the stage reached at that level, so one species may appear under
            // different names. A stage without a name makes at() throw.
            opponent.name = tables.GetMonsterDataConfig(wild.monster_id)
                                .names.at(tables.GetEvolutionLevel(wild.monster_id, wild.monster_level));
            opponent.monsters = {wild};
            scene.battleState->PreLoadData(nullptr, BattleMode::Monster, opponent, true);
        } else {
            opponent.name = "Mira";
            opponent.battleType = kind == "double" ? 2 : 0;
            // The species of the staged trainer, but at levels 3, 2 and 4 in place of 30, 12 and
            // 140.
            opponent.monsters = {{.monster_id = 25, .monster_level = 3},
                                 {.monster_id = 16, .monster_level = 2},
                                 {.monster_id = 2, .monster_level = 4}};
            scene.battleState->PreLoadData(nullptr, BattleMode::Trainer, opponent, true);
        }
        // The opponent has to be in the battle state before the scene changes over to the battle.
        scene.ChangeState(GameState::Battle);
        driver.Wait(1);
        return {};
    }
    if (step == "leave") {
        const std::string result = arguments.Word();
        Expect(result == "won" || result == "lost", "a battle is left 'won' or 'lost'");
        GameplaySceneManager& scene = *GameplaySceneManager::Instance();
        Expect(scene.state == GameState::Battle, "no battle is running");
        // Set before the return starts, so that the chosen result is in place when
        // ReturnFromBattle runs.
        scene.battleState->isWin = result == "won";
        scene.ReturnFromBattle();
        driver.Wait(0.5);
        return {};
    }
    if (!arguments.IsEmpty()) {
        Expect(arguments.Word() == "taught", "the only option of a step is 'taught'");
        OtherDataRuntime& flags = OtherData();
        // Unlike "start", this leaves tutCatch as it was.
        for (auto* lesson : {&flags.firstBattle, &flags.tutSuperCrit, &flags.tutSpeedUpGame, &flags.tutSwap,
                             &flags.tutTarget, &flags.tutSkill}) {
            *lesson = false;
        }
    }
    // Checked before anything is set up, since the screen is dereferenced just below.
    Expect(GuiManager::Instance() && GuiManager::Instance()->battleScreen, "the gameplay scene is not up");
    ZKR::BattleController& controller = Layer();
    // This is where "double" parts from "fight"; further down they follow the same path.
    SetUpTrainer(controller, step == "double");
    ZKRGuiManager& root = *GuiManager::Instance()->battleScreen;
    // A step starts afresh, without the popups that an earlier one left open.
    root.battleScreen->pausePanel->SetActive(false);
    root.battleScreen->ingamePanel->skill1Panel->adsPopup->SetActive(false);
    GuiManager::Instance()->ShowBattleScreen([&root, &controller] {
        root.InitBattle();
        // Laid out after InitBattle, so that these sides are the ones that stand when the callback
        // ends.
        LayOutSides(controller);
    });
    // One frame is enough for versus, which is meant to be seen while the opening is still under
    // way.
    driver.Step();
    if (step == "versus") return {};
    driver.Wait(OPENING_SECONDS);
    if (step == "pick") return {};

    ZKR::BattleScreen& screen = *root.battleScreen;
    screen.ShowIngamePanel();
    driver.Wait(1);
    if (step == "cards") return {};
    screen.HideSelectionMonsterPanel();

    // The player must own at least one creature; the first of them is the one that acts.
    const auto& player = UserData().unlockedMonsters.front();
    MonsterController& acting = Fighter(player->id, player->level, player->uniqueID);
    // Both bodies stay hidden, as they serve to give the panels a creature to describe.
    acting.SetActive(false);
    BattleNS::TurnBasedManager::Instance()->curMonster = &acting;
    // Species, level and unique id match the third entry of LayOutSides, so the enemy's card and
    // the roster agree.
    Ref<MonsterController> fighting = &Fighter(2, 140, 3);
    fighting->SetActive(false);
    // Replaces whatever an earlier step selected, and must come before the enemy card is updated
    // below.
    controller.allSelectedEnemyMonster = {fighting};
    ZKR::InGamePanel& panel = *screen.ingamePanel;
    panel.UpdateEnemyCard();
    panel.ChangeBattleSpeed(1);
    panel.gameSpeedTextUI->GetObject().Parent()->SetActive(true);
    panel.pauseBtn->SetActive(true);
    screen.ShowAttackPanel();
    // Given to the creature before the skill panel is brought up to date, so that a staged step
    // does not depend on turns having been played.
    acting.cSkillPow = 1;
    acting.skill1Pow = acting.skill2Pow = 3;
    panel.SetLockingStatus(false, false, acting.skillID_1, acting.skillID_2);
    panel.skill1Panel->SetUsedState();
    BattleBarkUI::Show("higherSpeed1Description", {acting.GetMonsterNameColor()});
    driver.Wait(0.3);
    // Follows the first line after 0.3 seconds, then gets 0.6 seconds of its own before fight and
    // double return.
    BattleBarkUI::Show("monsterTurn", {acting.GetMonsterNameColor()});
    driver.Wait(0.6);
    if (step == "fight" || step == "double") return {};
    if (step == "swap") {
        panel.OnCLick_SwapMonster();
        driver.Wait(0.6);
        return {};
    }
    // From here on the steps act on the fight screen as laid out above, then leave time for the
    // result to show.
    if (step == "skill") {
        panel.skill1Panel->OnClick_Btn();
        driver.Wait(0.6);
        return {};
    }
    if (step == "pause") {
        screen.ShowPausePanel();
        driver.Wait(0.6);
        return {};
    }
    if (step == "trainer-win") {
        screen.ShowWinPanel();
    } else if (step == "caught" || step == "released") {
        screen.ShowCatchPanel();
        // The catch panel gets 72 frames before its outcome, caught or released, is shown.
        driver.Wait(1.2);
        step == "caught" ? screen.ShowMonsterWinPanel(true, 0) : screen.ReleaseMonster();
    } else {
        Expect(step == "defeated", "'{}' is not a step of the battle screen", step);
        screen.ShowDefeatedPanel();
    }
    // Shared by the four endings, which are given 60 frames to come up before the command answers.
    driver.Wait(1);
    return {};
}

// The constant exists for its initialiser, which registers the command before any line is read.
const bool registered = AddCommand("battle", Battle);

}  // namespace
}  // namespace vx::drive
