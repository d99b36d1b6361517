/*
 * Takes an overworld battle from its preparation to the return to the map, and settles the throws
 * of capture balls. PreLoadData comes before OnBegin, which takes the arena from the stored data,
 * loads it and lets ChangeToBattleMode open the battle screen. OnEnd brings the map or room back,
 * saves, clears the arena and passes the result to the NPC. CatchMode picks the level, rarity and
 * rate rows that the throws after it read. Throws are counted both in the stored settings and in
 * members, and the two are cleared at different times.
 */
#include "battle/state/BattleState.h"

#include <algorithm>

#include "battle/controller/CameraManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/TmpGameType.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/TransformDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "core/template/CustomAsyncOperation.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/WorldMapController.h"
#include "platform/Platform.h"
#include "ui/host/GuiManager.h"
#include "world/cameras/CameraController.h"
#include "world/npc/NpcController.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// Used when OnBegin finds no enemy data.
constexpr int FALLBACK_ARENA = 0;

SettingsStore& Settings() {
    return Platform::Get().settings;
}

void AddSetting(std::string_view key, int amount) {
    Settings().SetInt(key, Settings().GetInt(key) + amount);
}

void ShowBodies(GameplaySceneManager& scene, bool show) {
    if (scene.player) scene.player->SetActive(show);
    if (scene.monster) scene.monster->SetActive(show);
}

// A battle without an NPC passes an empty reference, and then nobody is told.
void TellNpc(Ref<NpcController> npc, bool isWin) {
    if (npc) npc->AfterBattle(isWin);
}

/// The room comes back only once the arena that was still loading has been shown, or the arena would hide it again.
Routine ShowRoomAfterArena(std::shared_ptr<const bool> isArenaLoading, int room, int layer, AsyncHandle shown) {
    // The coroutine's frame holds the shared flag, so the raw pointer stays valid for as long as
    // the wait lasts.
    co_await Until([flag = isArenaLoading.get()] { return !*flag; });
    co_await GameplaySceneManager::Instance()->worldMapController->ShowIndoorMap(room, layer);
    // Completed only after the room is shown, so whoever waits on this handle waits for both the
    // arena and the room.
    shown->Complete();
}

}  // namespace

// Stores who is fought and how, for OnBegin to use. A Monster battle turns the catching mode on
// and a Trainer battle turns it off; an Unavoidable one leaves both cached settings as they were.
// Only a Trainer battle sets single or double, and any battleType other than 2 counts as single.
void BattleState::PreLoadData(NpcController* opponent, BattleMode battleMode, const EnemyDataConfig& data,
                              bool canRunAway) {
    npc = opponent ? Ref<NpcController>(*opponent) : Ref<NpcController>();
    canRun = canRunAway;
    mode = battleMode;
    TmpGameType* const settings = &TmpGameType::Current();
    switch (mode) {
        case BattleMode::Unavoidable: enemyDatas = data; break;
        case BattleMode::Monster:
            enemyDatas = data;
            if (settings) settings->isCatchingModeCache = true;
            break;
        case BattleMode::Trainer:
            enemyDatas = data;
            if (settings) {
                settings->isCatchingModeCache = false;
                settings->battleTypeCache = data.battleType == 2 ? ZKR::BattleController::BattleType::Double
                                                                 : ZKR::BattleController::BattleType::Single;
            }
            break;
    }
    // The level of play and the bar come from the NPC's own record, whatever enemy data the caller passes.
    const EnemyDataConfig& own = opponent ? opponent->data : data;
    if (battleController) battleController->InitEnemyDamageConfig(own.hard_mode);
    // An id outside the bars is pulled to the nearest end: -1 becomes 0, and BAR_COUNT becomes
    // BAR_COUNT - 1.
    if (settings) settings->battleDamageBonusBarID = std::clamp(own.battleDamageBarID, 0, TmpGameType::BAR_COUNT - 1);
}

void BattleState::OnBegin() {
    // Noted before the battle map takes over; ChangeToBattleMode uses it later to choose the
    // music.
    indoorMusicType =
        GameplaySceneManager::IsInHouse() ? IndoorMapController::CurrentIndoorMusicType() : IndoorMusicType::Default;
    isWin = false;
    ballCount = ballCount1 = ballCount2 = ballCount3 = 0;
    // With the normal ball, only the three per-ball counts in the settings are cleared. The pity
    // counts of the rare and legend balls stay, so they carry over from one battle to the next.
    ResetCatchRate(CatchRules::NORMAL_BALL);
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene) return;
    scene->guiManager->ShowNonScreen();
    const int arena = enemyDatas ? enemyDatas->arena_id : FALLBACK_ARENA;
    *_isArenaLoading = true;
    // The arena loads in the background, and the player may leave in the meantime. The shared flag
    // tells OnEnd so; it is lowered before ChangeToBattleMode runs, which releases a waiting
    // ShowRoomAfterArena.
    SingletonSceneManager::Instance()->DoCustomAsyncOperationTopLoadBar(
        [arena] { return GameplaySceneManager::Instance()->worldMapController->ShowBattleMap(arena); },
        [this] {
            *_isArenaLoading = false;
            ChangeToBattleMode();
        });
}

// Runs once the arena is shown, and first checks that the battle is still on. If it was left from
// inside a house, nothing is done here, since the routine that OnEnd started is waiting to bring
// the room back.
void BattleState::ChangeToBattleMode() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene) return;
    if (scene->state != GameState::Battle) {
        // The battle was left while its arena loaded: the map that the leaving showed comes back.
        if (!GameplaySceneManager::IsInHouse()) scene->worldMapController->ShowMainMap();
        return;
    }
    ShowBodies(*scene, false);
    AudioManager::Instance()->PlayPrepareBattleMusic(
        indoorMusicType == IndoorMusicType::Gym ? AudioManager::MusicType::Gym : AudioManager::MusicType::Normal);
    // The battle is set up in the screen's callback, not before, and the overworld camera is
    // turned off there too. The singletons are looked up again at that moment, as they may have
    // gone since.
    scene->guiManager->ShowBattleScreen([] {
        if (const Ref<ZKRGuiManager> battleGui = ZKRGuiManager::Instance()) battleGui->InitBattle();
        if (const Ref<GameplaySceneManager> gameplay = GameplaySceneManager::Instance()) {
            gameplay->cameraController->TurnOffCamera();
        }
    });
}

// Leaves the battle by one of two ways. In a house the return goes through a fade, and the steps
// are handed over as callbacks; outdoors the same steps run here, one after the other. Either way
// the NPC is told in the home screen's callback.
void BattleState::OnEnd() {
    // Comes before the scene check, so the time scale is reset even without a scene.
    Time::SetScale(1);
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene) return;
    scene->canBattle = true;
    // The callbacks below run after this method may have returned, so they hold copies of the
    // opponent, the result and the arena, and do not read this state's members.
    const Ref<NpcController> opponent = npc;
    const bool won = isWin;
    const Ref<ArenaBattleController> arena = battleController;
    if (GameplaySceneManager::IsInHouse()) {
        const int room = TransformData().currentIndoorID, layer = TransformData().currentIndoorLayer;
        // A battle left before its arena was shown still has the player and the follower out; the arena would take
        // the floor from under them.
        ShowBodies(*scene, false);
        SingletonSceneManager::Instance()->DoCustomAsyncOperationFade(
            [room, layer, isArenaLoading = std::shared_ptr<const bool>(_isArenaLoading)] {
                GameplaySceneManager& gameplay = *GameplaySceneManager::Instance();
                // Once the arena has been shown, the room can load at once. Otherwise the fade
                // gets a handle that completes when the waiting routine has shown the room.
                if (!*isArenaLoading) return gameplay.worldMapController->ShowIndoorMap(room, layer);
                const AsyncHandle shown = MakeAsyncHandle();
                gameplay.StartRoutine(ShowRoomAfterArena(isArenaLoading, room, layer, shown));
                return shown;
            },
            [opponent, won] {
                GameplaySceneManager& gameplay = *GameplaySceneManager::Instance();
                ShowBodies(gameplay, true);
                gameplay.cameraController->SetInHouseCamera(0);
                DataRuntimeManager::Instance()->CoSaveDataRuntime();
                gameplay.guiManager->ShowHomeScreen([opponent, won] { TellNpc(opponent, won); });
            },
            [arena] {
                if (arena) arena->EndBattle();
            });
        return;
    }
    // If the arena is still loading, it will cover this map when it arrives; ChangeToBattleMode
    // then shows the main map once more.
    scene->worldMapController->ShowMainMap();
    scene->cameraController->SetBasicCamera(0);
    ShowBodies(*scene, true);
    DataRuntimeManager::Instance()->CoSaveDataRuntime();
    scene->guiManager->ShowHomeScreen([opponent, won] { TellNpc(opponent, won); });
    if (arena) arena->EndBattle();
}

// Stops every routine on the scene, so it must come before OnEnd: the wait that OnEnd may start
// for the room runs on the scene and would be stopped with the rest, leaving its handle
// incomplete.
void BattleState::RunAwayInBattle() {
    if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance()) scene->StopAllRoutines();
    if (battleController) battleController->RunAwayInBattle();
}

// Works out the dodge rate of both creatures from their present speed and other values. The result
// is a snapshot, so it has to be asked for again when one of these changes. A side without a
// creature is skipped.
void BattleState::UpdateDodgeStat() {
    if (!battleController) return;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    for (MonsterController* each :
         {battleController->currentMonsterPlayer.Get(), battleController->currentMonsterEnemy.Get()}) {
        if (each) each->SetDodge(tables.GetDodgeRate(each->id, each->level, each->healthStat, each->GetSpeed()));
    }
}

void BattleState::ShakeCamera(float strength, float seconds) {
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->Shake(strength, seconds);
}

// The catch.

int BattleState::ballCountInBattle(int ballLevel) {
    // Levels outside 1 to 3 are clamped, so 0 reads the first key and 7 the third.
    return Settings().GetInt(BALL_COUNT_KEYS[std::clamp(ballLevel, 1, 3) - 1]);
}

int BattleState::rareBallThrowed() {
    return Settings().GetInt(RARE_BALL_THROWED);
}

int BattleState::legendBallThrowed() {
    return Settings().GetInt(LEGEND_BALL_THROWED);
}

// Prepares the throws and must run before them: it sets the creature's level and rarity, the pity
// bounds and the rate rows. The win is noted on entering, before any ball is thrown.
void BattleState::CatchMode() {
    AudioManager::Instance()->PlayCatchMusicBG();
    isWin = true;
    const MonsterController* creature = battleController ? battleController->currentMonsterEnemy.Get() : nullptr;
    if (creature) {
        // The stored level counts from 0, so a creature stored at 9 is looked up as level 10.
        // Without a creature, the level and rarity held so far stay in use.
        monsterLevel = creature->level + 1;
        monsterRarity = creature->rarity;
    }
    // Needs only the level, so the bounds are set even when there is no rate config.
    CheckBallRequired(monsterLevel);
    if (!monsterCatchRateConfig) return;
    // Copies a pair of rows, one for the first throw of a ball kind and one for the repeats. A
    // rarity other than 0 or 1 keeps the rows already held.
    if (monsterRarity == 0) {
        ballRate = monsterCatchRateConfig->monsterNormalRate;
        firstBallRate = monsterCatchRateConfig->firstMonsterNormalRate;
    } else if (monsterRarity == 1) {
        ballRate = monsterCatchRateConfig->monsterLegendRate;
        firstBallRate = monsterCatchRateConfig->firstMonsterLegendRate;
    }
}

void BattleState::CheckBallRequired(int level) {
    pity = CatchRules::BoundsFor(level);
}

// Reads the stored count, which a successful catch clears; InBattleCount reads the members, which
// it does not.
int BattleState::SelectBallCount(int ballLevel) {
    if (ballLevel == CatchRules::RARE_BALL) return Settings().GetInt(BALL_COUNT_KEYS[1]);
    if (ballLevel == CatchRules::NORMAL_BALL) return Settings().GetInt(BALL_COUNT_KEYS[0]);
    return Settings().GetInt(BALL_COUNT_KEYS[2]);
}

// The rate for a real throw. ThrowCatchBall raises the counts first, so the throw being judged is
// already among them: with two legend balls counted before, the third is rated with a pity count
// of 3. The normal ball has no pity count and passes 0.
int BattleState::CalculateCatchRate(int ballLevel) {
    const int pityThrown = ballLevel == CatchRules::LEGEND_BALL ? legendBallThrowed()
                           : ballLevel == CatchRules::RARE_BALL ? rareBallThrowed()
                                                                : 0;
    return CatchRules::ThrowRate(FirstCatchRateCase(ballLevel), CatchRateCase(ballLevel), SelectBallCount(ballLevel),
                                 monsterRarity == 1, ballLevel, pityThrown, pity);
}

// The rate to display, from the same two rates and stored count but without pity, so it can differ
// from the one a throw is judged by.
int BattleState::ShowCatchRate(int ballLevel) const {
    return CatchRules::ShownRate(FirstCatchRateCase(ballLevel), CatchRateCase(ballLevel), SelectBallCount(ballLevel));
}

bool BattleState::CanCatch(int ballLevel) {
    // The 1 added to the upper bound keeps ROLL_MAX itself among the draws.
    const int draw = Random::Shared().Range(ROLL_MIN, ROLL_MAX + 1);
    return CatchRules::Catches(draw, CalculateCatchRate(ballLevel), OtherData().tutCatch);
}

// Clears the per-ball counts of all three kinds whatever ball is given, but a pity count only for
// the ball given and only against a creature of rarity 1. A legend ball that catches one leaves
// the rare ball's pity count alone.
void BattleState::ResetCatchRate(int ballLevel) {
    if (ballLevel == CatchRules::LEGEND_BALL && monsterRarity == 1) Settings().SetInt(LEGEND_BALL_THROWED, 0);
    if (ballLevel == CatchRules::RARE_BALL && monsterRarity == 1) Settings().SetInt(RARE_BALL_THROWED, 0);
    for (const std::string_view key : BALL_COUNT_KEYS) Settings().SetInt(key, 0);
}

// These members start at 0 in OnBegin and are not touched by ResetCatchRate, so they still hold
// the battle's throws after a catch.
int BattleState::InBattleCount(int ballLevel) const {
    if (ballLevel == CatchRules::NORMAL_BALL) return ballCount1;
    if (ballLevel == CatchRules::RARE_BALL) return ballCount2;
    return ballCount3;
}

// Counts the throw, decides the result, and only then starts the animation, which merely plays out
// what is already settled. The pity count of a rare or legend ball rises whatever the creature's
// rarity.
void BattleState::ThrowCatchBall(int ballLevel) {
    if (ballLevel == CatchRules::LEGEND_BALL) {
        AddSetting(LEGEND_BALL_THROWED, 1);
        AddSetting(BALL_COUNT_KEYS[2], 1);
        ++ballCount3;
    } else if (ballLevel == CatchRules::RARE_BALL) {
        AddSetting(RARE_BALL_THROWED, 1);
        AddSetting(BALL_COUNT_KEYS[1], 1);
        ++ballCount2;
    } else if (ballLevel == CatchRules::NORMAL_BALL) {
        AddSetting(BALL_COUNT_KEYS[0], 1);
        ++ballCount1;
    }
    ++ballCount;
    const bool canCatch = CanCatch(ballLevel);
    // Must follow the roll, which reads the counts cleared here. A miss keeps them, so the next
    // throw is rated as a repeat.
    if (canCatch) ResetCatchRate(ballLevel);
    if (!battleController) return;
    // Ball levels count from 1 and skins from 0, so ball 3 is thrown with skin 2.
    battleController->ThrowCatchBall(
        canCatch,
        [](bool isCatched) {
            // The result arrives later, so the battle screen is looked up then and may be gone.
            if (const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance(); gui && gui->battleScreen) {
                gui->battleScreen->ShowMonsterWinPanel(isCatched, 1);
            }
        },
        ballLevel - 1);
}

}  // namespace vx
