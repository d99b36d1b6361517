/*
 * Runs a battle from set-up to tear-down. InitMonster clears the last battle, fills the enemy's
 * lists and spawns the trainers; the Load methods then turn each side's list into free places, so
 * they must come after it. ThrowBall takes a place, SpawnMonster finds a body and Land puts it
 * there. Swaps asked for during a turn wait in a queue until SwapMonster_ie plays them. Each side
 * has a reserve, free places, creatures on the field and recalled bodies, and a creature that
 * moves between these must be updated in each.
 */
#include "battle/controller/BattleController.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/controller/Ball.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleLookups.h"
#include "battle/state/BattleState.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/CachedWaits.h"
#include "battle/turns/EnemyAI.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterCardPickup.h"
#include "battle/ui/PickupPanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/NPCAssetSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/UserDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::ZKR {
namespace {

constexpr float THROW_RISE = 0.2f;
constexpr float THROW_AHEAD = 0.35f;
constexpr float THROW_ASIDE = 0.175f;
constexpr float TARGET_LIFT = 0.1f;

CameraManager* Cameras() {
    return CameraManager::Instance().Get();
}

Ref<BattleNS::TurnBasedManager> Turns() {
    return BattleNS::TurnBasedManager::Instance();
}

void PlaySound(const Asset<AudioClip>& clip) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundSFX(clip);
}

// Gives null for a missing trainer as well as for a body that is no BaseController, so callers
// need one test for both.
PlayerAnimator* AnimatorOf(Component* body) {
    auto* walker = dynamic_cast<BaseController*>(body);
    return walker ? &walker->GetAnimator() : nullptr;
}

/// Turns a trainer, over `seconds` or at once.
void Turn(Component* body, const Quat& rotation, float seconds = 0) {
    if (auto* walker = dynamic_cast<BaseController*>(body)) walker->SetRotation(rotation, seconds, {}, false);
}

bool Holds(const MonsterList& list, const MonsterController* monster) {
    return std::ranges::any_of(list, [&](const Ref<MonsterController>& each) { return each.Get() == monster; });
}

}  // namespace

VX_REGISTER(BattleController);

void BattleController::Describe(Fields& f) {
    f.Add("playerPos", playerPos);
    f.Add("enemyPos", enemyPos);
    f.Add("catchPos", catchPos);
    f.Add("ball", ball);
    f.Add("enemyAI", enemyAI);
    f.Add("maxSwap", maxSwap);
    f.Add("objectWidth", objectWidth);
    f.Add("playerSpawnPos", playerSpawnPos);
    f.Add("enemySpawnPos", enemySpawnPos);
}

// Spreads the creatures over the line with equal gaps between them and at both ends. If
// LINE_HALF_WIDTH were 3, two creatures of width 1 would leave gaps of (6 - 2) / 3 = 1.33 and
// stand at -1.17 and 1.17 from the centre. A single one stands in the centre. When the widths add
// up to more than the line, the gap turns negative and the places overlap.
std::vector<Vec3> BattleController::SpawnPositions(const Vec3& center, int count, float width) {
    std::vector<Vec3> positions;
    if (count <= 0) return positions;
    const float left = center.x - LINE_HALF_WIDTH;
    const float right = center.x + LINE_HALF_WIDTH;
    const auto n = static_cast<float>(count);
    const float gap = (right - left - width * n) / (n + 1);
    for (int i = 1; i <= count; ++i) {
        const auto place = static_cast<float>(i);
        positions.emplace_back(left + gap * place + width * (place - 1) + width * 0.5f, center.y, center.z);
    }
    return positions;
}

void BattleController::InitMonster() {
    const vx::BattleState* state = OverworldBattle();
    InitMonster(state && state->enemyDatas ? *state->enemyDatas : EnemyDataConfig(nullptr));
}

void BattleController::InitMonster(const EnemyDataConfig& data) {
    // Must come first: it empties the lists that are filled below and gives back the bodies of the
    // last battle.
    ResetBattleData();
    if (enemyAI) enemyAI->SetUpAI();
    const Ref<GamePlayManager> manager = GamePlayManager::Instance();
    TmpGameType* const settings = &TmpGameType::Current();
    const bool isCatching = settings && settings->isCatchingModeCache;
    if (manager) manager->CatchingMode = isCatching;
    if (settings) battleType = settings->battleTypeCache;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const int skin = UserData().currentSkinID;
    if (isCatching) {
        // With no creature in the data, a default entry stands in, so the code below has one to
        // look up and spawn.
        const EnemyDataConfig::Monster wild =
            data.monsters.empty() ? EnemyDataConfig::Monster{} : data.monsters.front();
        const MonsterConfig entry{tables.GetMonsterDataConfig(wild.monster_id).id, wild.monster_level,
                                  MonsterConfig::WILD};
        // enemyIds stays the full roster, from which the places are counted, while enemyIds2 is
        // the reserve that shrinks as creatures come in.
        enemyIds.push_back(entry);
        enemyIds2.push_back(entry);
        availableMonster = 1;
        SpawnPlayer(skin);
        MonsterController& creature = SpawnMonster(entry.id, entry.level, entry.uniqueID, false);
        // The wild creature stands on the field from the start, with no ball thrown, so it leaves
        // the reserve at once. Otherwise it could be sent in a second time.
        enemyIds2.erase(enemyIds2.begin());
        const Object& center = enemySpawnPos ? *enemySpawnPos : GetObject();
        creature.StartBattle(center.Position(), center.Rotation());
        creature.originPos = center.Position();
        creature.originForward = center.Forward();
        // Overrides the type taken from the settings above: a catch is fought against one
        // creature.
        battleType = BattleType::Single;
    } else {
        // Each creature draws an id that no other has taken: after a 4, the next draws from 1, 2,
        // 3, 5 and 6. The ids tell apart two creatures of the same species in the reserve, the
        // swap queue and the swapped map. Once all six are drawn, the rest get 0.
        randomUniqueID = {1, 2, 3, 4, 5, 6};
        for (const EnemyDataConfig::Monster& each : data.monsters) {
            int uniqueId = 0;
            if (!randomUniqueID.empty()) {
                const int index = Random::Shared().Range(0, static_cast<int>(randomUniqueID.size()));
                uniqueId = randomUniqueID[index];
                randomUniqueID.erase(randomUniqueID.begin() + index);
            }
            const MonsterConfig entry{tables.GetMonsterDataConfig(each.monster_id).id, each.monster_level, uniqueId};
            enemyIds.push_back(entry);
            enemyIds2.push_back(entry);
        }
        SpawnPlayer(skin);
        SpawnEnemy(data.asset_id);
        availableMonster = Places();
    }
    if (InGamePanel* panel = CurrentInGamePanel()) panel->UpdateEnemyCard();
}

void BattleController::SpawnPlayer(int skinId) {
    // Both places are needed, since the trainer's heading is the line from one to the other. On an
    // early return currentPlayer stays null, which the throws and CatchMode allow for.
    if (!playerPos || !enemyPos) return;
    const Template<PlayerController> look = AssetsSO::Instance()->GetPlayerPrefab(skinId);
    if (!look) return;
    PlayerController& body = Pool::Spawn(look);
    // Kept beyond the spawn, because the trainer turns towards each throw and then back to this
    // rotation.
    playerTrainerOriginRot = LookRotation(enemyPos->Position() - playerPos->Position());
    body.StartBattle(playerPos->Position(), playerTrainerOriginRot);
    body.GetObject().SetParent(playerPos.Get(), true);
    currentPlayer = &body;
    if (ArenaBattleController* arena = OverworldArena()) arena->currentPlayer = &body;
}

void BattleController::SpawnEnemy(int assetId) {
    if (!playerPos || !enemyPos) return;
    const NPCAsset& asset = AssetsSO::Instance()->GetNPCAsset(assetId);
    if (!asset.character) return;
    EnemyController& body = Pool::Spawn(asset.character);
    currentEnemy = &body;
    if (ArenaBattleController* arena = OverworldArena()) arena->currentEnemy = &body;
    enemyTrainerOriginRot = LookRotation(playerPos->Position() - enemyPos->Position());
    // A body that can fight takes its pose through StartBattle. Any other character is just put in
    // place, so it still stands there as the trainer.
    if (auto* fighter = dynamic_cast<IBattle*>(&body)) {
        fighter->StartBattle(enemyPos->Position(), enemyTrainerOriginRot);
    } else {
        body.GetObject().SetPosition(enemyPos->Position());
        body.GetObject().SetRotation(enemyTrainerOriginRot);
    }
    body.GetObject().SetParent(enemyPos.Get(), true);
}

void BattleController::LoadPlayerData(const std::vector<MonsterConfig>& pickups) {
    playerIds.clear();
    for (const MonsterConfig& card : pickups) {
        // A negative id marks a slot without a creature. Such slots must not reach the reserve,
        // where they would count towards the places.
        if (card.id >= 0) playerIds.push_back(card);
    }
    // The places are counted from playerIds, so this has to follow the loop that fills it.
    if (playerSpawnPos) playerSpawnPosCollections = GetAllSpawnPos(*playerSpawnPos, isPlayer);
}

void BattleController::LoadPlayerData(const std::vector<Ref<MonsterCardPickup>>& cards) {
    std::vector<MonsterConfig> pickups;
    for (const Ref<MonsterCardPickup>& card : cards) {
        if (card) pickups.push_back({card->id, card->level, card->uniqueId});
    }
    LoadPlayerData(pickups);
}

void BattleController::LoadEnemyData() {
    if (enemySpawnPos) enemySpawnPosCollections = GetAllSpawnPos(*enemySpawnPos, !isPlayer);
}

std::vector<Vec3> BattleController::GetAllSpawnPos(const Object& spawnCenter, bool forPlayer) {
    const int count = static_cast<int>(forPlayer ? playerIds.size() : enemyIds.size());
    // A side gets no more places than it has creatures, and no more than the battle allows: with 3
    // places and 2 creatures, n is 2 and the two are spread over the whole line. The count is also
    // kept as the side's total.
    const int n = std::min(Places(), count);
    (forPlayer ? playerMonsterTotal : enemyMonsterTotal) = n;
    return SpawnPositions(spawnCenter.Position(), n, objectWidth);
}

void BattleController::StartGameHandle() {
    StartRoutine(StartGame_ie());
}

// Loads the skills behind a fade, sets the speed, plays the intro and, against a trainer, lets the
// enemy throw before the panel opens. _isStarting holds from the first line until the pick camera
// is set, and ResetBattleData clears it when the routine is stopped halfway.
Routine BattleController::StartGame_ie() {
    _isStarting = true;
    const Ref<SingletonSceneManager> fader = SingletonSceneManager::Instance();
    if (fader) fader->DoFadeIn({}, SKILL_FADE_IN_SECONDS);
    // The flag is shared because the loader may answer after this routine has been stopped, when a
    // plain local would be gone.
    const auto isLoaded = std::make_shared<bool>(false);
    if (const Ref<GamePlayManager> manager = GamePlayManager::Instance()) {
        manager->LoadMonsterSkill([isLoaded] {
            *isLoaded = true;
            if (const Ref<SingletonSceneManager> scenes = SingletonSceneManager::Instance()) {
                scenes->DoFadeOut({}, SKILL_FADE_OUT_SECONDS);
            }
        });
    } else {
        *isLoaded = true;
    }
    // A raw pointer is enough here: isLoaded belongs to this routine and keeps the flag alive for
    // as long as it waits.
    co_await Until([flag = isLoaded.get()] { return *flag; });
    if (InGamePanel* panel = CurrentInGamePanel()) {
        panel->ChangeBattleSpeed(InGamePanel::StoredBattleSpeed());
    } else {
        // Without a panel the stored speed is applied by hand, to the clock and to the manager's
        // record of it, the same two that ResetBattleData sets back to 1.
        const float speed = InGamePanel::StoredBattleSpeed();
        Time::SetScale(speed);
        if (const Ref<GamePlayManager> manager = GamePlayManager::Instance()) manager->curGameSpeed = speed;
    }
    if (CameraManager* cameras = Cameras()) cameras->InitIntroCamera(0);
    if (BattleScreen* screen = CurrentBattleScreen(); screen && screen->pickupPanel)
        screen->pickupPanel->SetActive(false);
    const Ref<GamePlayManager> manager = GamePlayManager::Instance();
    if (manager && manager->CatchingMode) {
        // A wild creature is already on the field, so its intro is just a wait, with no throw to
        // follow.
        co_await Seconds(WILD_INTRO_SECONDS);
    } else {
        co_await Seconds(TRAINER_INTRO_SECONDS);
        co_await EnemyThrowMonster_ie();
        co_await Seconds(CachedWaits::WFS_1);
    }
    if (BattleScreen* screen = CurrentBattleScreen()) screen->ShowIngamePanel();
    if (CameraManager* cameras = Cameras()) cameras->SetCamera(PICK_CAMERA);
    _isStarting = false;
}

// Starts from the trainer's place and takes only the facing from the trainer's body. At the
// origin, with forward (0, 0, 1) and right (1, 0, 0), the ball leaves from (0.175, 0.2, 0.35).
// With no trainer it leaves from 0.2 above the place.
Vec3 BattleController::ThrowOrigin(bool forPlayer) const {
    const Ref<Object>& point = forPlayer ? playerPos : enemyPos;
    const Component* trainer = forPlayer ? static_cast<const Component*>(currentPlayer.Get()) : currentEnemy.Get();
    Vec3 origin = point ? point->Position() : GetObject().Position();
    origin.y += THROW_RISE;
    if (trainer) origin += THROW_AHEAD * trainer->GetObject().Forward() + THROW_ASIDE * trainer->GetObject().Right();
    return origin;
}

void BattleController::ThrowBall(const Vec3& from, std::vector<Vec3>& targets, int id, int level, int uniqueId,
                                 bool forPlayer, Action done) {
    PlaySound(AudioManager::Clips().throwBall);
    // `done` has to run on this path too, since the throwing routines wait for it. No creature is
    // spawned, because there is nowhere to put it.
    if (targets.empty()) return Call(done);
    // The last free place is used first and leaves the list now, before the flight, so that
    // another throw cannot aim at it.
    const Vec3 target = targets.back();
    targets.pop_back();
    // Everything is captured by value, since this runs long after ThrowBall has returned. The
    // creature is spawned at the landing and not at the throw, so while the ball flies it is in
    // neither the reserve nor the field list.
    const auto land = [this, target, id, level, uniqueId, forPlayer](Ball* flown, const Action& then) {
        MonsterController& monster = SpawnMonster(id, level, uniqueId, forPlayer);
        Land(monster, target, forPlayer);
        if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->SpawnBallExplosionEffect(target);
        PlaySound(AudioManager::Clips().monsterAppear);
        if (flown) {
            Tweens::Kill(flown->GetObject());
            // A thrown ball is a plain instance, so it is destroyed; the balls that SwapSide takes
            // from the pool go back there by themselves.
            flown->GetObject().Destroy();
        }
        Call(then);
    };
    if (!ball) return land(nullptr, done);
    Ball& copy = ball.Instantiate(&GetObject());
    Object& object = copy.GetObject();
    object.SetRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(BALL_START_SCALE));
    object.SetPosition(from);
    Tweens::Kill(object);
    Tweens::Scale(object, 1, BALL_GROW_SECONDS).SetEase(Ease::Linear);
    if (object.ChildCount() > 0) {
        Tweens::LocalRotate(object.Child(0), {0, 180, 0}, 0.2f)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER, LoopType::Incremental);
    }
    const Component* thrower = forPlayer ? static_cast<const Component*>(currentPlayer.Get()) : currentEnemy.Get();
    Vec3 direction = FORWARD;
    if (thrower) {
        const Object& body = thrower->GetObject();
        // The ball sets off upwards and to the side, and its homing bends the path back to the
        // target. For forward (0, 0, 1), up (0, 1, 0) and right (1, 0, 0) the sum is (1, 0.5, 1)
        // with length 1.5, so the heading is (0.67, 0.33, 0.67).
        direction = Normalized(body.Forward() + 0.5f * body.Up() + body.Right());
    }
    Ref<Ball> flying = &copy;
    // The ball aims slightly above the place, while the creature lands on the place itself.
    copy.Move([flying, land, done = std::move(done)] { land(flying.Get(), done); }, direction,
              target + Vec3(0, TARGET_LIFT, 0));
}

// Gives the body for a creature and enters it as the side's current one and in its field list. A
// recalled creature gets its own body back with the state it left with; any other takes one from
// the pool for its species and stage and is loaded afresh.
MonsterController& BattleController::SpawnMonster(int id, int level, int uniqueId, bool forPlayer) {
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(id, level);
    auto& swapped = forPlayer ? playerSwappedDict : enemySwappedDict;
    const Ref<Object>& spawnPoint = forPlayer ? playerSpawnPos : enemySpawnPos;
    MonsterController* monster = nullptr;
    bool isReturning = false;
    if (const auto found = swapped.find(uniqueId); found != swapped.end() && found->second) {
        monster = found->second.Get();
        // The recall shrank this body to 0 and SwapSide switched it off, so both are undone before
        // it is seen again.
        monster->GetObject().SetLocalScale(Vec3(1));
        monster->SetActive(true);
        // Once back on the field it must leave the map, or a later lookup would treat it as still
        // recalled.
        swapped.erase(found);
        isReturning = true;
    } else {
        swapped.erase(uniqueId);
        monster = &Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(id, stage), spawnPoint.Get());
    }
    (forPlayer ? currentMonsterPlayer : currentMonsterEnemy) = monster;
    (forPlayer ? allSelectedPlayerMonster : allSelectedEnemyMonster).emplace_back(monster);
    // Only a creature that comes back from the swapped map keeps its state: a body that the pool hands out again
    // may have served a recalled or fainted creature.
    if (!isReturning) {
        monster->ResetMonsterData();
        const std::array datas{id, level, uniqueId};
        monster->LoadData(datas);
    }
    // The voice comes after a delay, by which time the creature may be gone, so the timer holds a
    // Ref and tests it.
    Ref<MonsterController> voiced = monster;
    const auto voice = [voiced] {
        if (voiced) voiced->PlayVoiceSfx();
    };
    if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance()) {
        if (ArenaBattleController* arena = OverworldArena()) {
            (forPlayer ? arena->currentMonsterPlayer : arena->currentMonsterEnemy) = monster;
        }
        // The dodge rates are worked out from the creatures now facing each other, so the new one
        // has to be recorded before this call. Outside the overworld the same holds for
        // UpdateDodgeStat below, which reads currentMonsterPlayer and currentMonsterEnemy.
        if (vx::BattleState* state = OverworldBattle()) state->UpdateDodgeStat();
        Timer::Schedule(scene.Get(), VOICE_DELAY, voice);
    } else {
        UpdateDodgeStat();
        if (const Ref<GamePlayManager> manager = GamePlayManager::Instance()) {
            Timer::Schedule(manager.Get(), VOICE_DELAY, voice);
        }
    }
    return *monster;
}

void BattleController::Land(MonsterController& monster, const Vec3& target, bool forPlayer) {
    const Ref<Object>& spawnPoint = forPlayer ? playerSpawnPos : enemySpawnPos;
    const Quat rotation = spawnPoint ? spawnPoint->Rotation() : Quat(1, 0, 0, 0);
    // The place and facing given here are also stored as the creature's origin, so the two must
    // stay the same.
    monster.StartBattle(target, rotation);
    monster.originPos = target;
    monster.originForward = spawnPoint ? spawnPoint->Forward() : FORWARD;
    monster.GetObject().SetParent(spawnPoint.Get(), true);
}

// Serves two cases. While the swap group is open on a creature's turn, the choice is queued and
// the reserve is left as it is. Otherwise the creature is thrown in at once. False means that the
// id is not in the reserve or the swap could not be queued.
bool BattleController::TryNextPlayerMonster(int uniqueId) {
    const auto entry = std::ranges::find(playerIds, uniqueId, &MonsterConfig::uniqueID);
    if (entry == playerIds.end()) return false;
    const Ref<BattleNS::TurnBasedManager> turns = Turns();
    InGamePanel* panel = CurrentInGamePanel();
    if (panel && panel->swapGroup && panel->swapGroup->IsActive() && turns && turns->curMonster) {
        return QueuePlayerSwap(uniqueId);
    }
    // Copied before the erase, which ends the iterator's life. The entry goes now and not at the
    // landing, so the same creature cannot be picked again during the delay.
    const MonsterConfig sent = *entry;
    playerIds.erase(entry);
    if (CameraManager* cameras = Cameras()) cameras->PlayerThrowBallCamera(0);
    if (PlayerAnimator* animator = AnimatorOf(currentPlayer.Get())) animator->OnBattleThrowing();
    if (!playerSpawnPosCollections.empty() && currentPlayer) {
        // The trainer faces the last free place because ThrowBall takes that one. The height is
        // dropped from the aim, so the body turns without tilting.
        const Vec3 aim = playerSpawnPosCollections.back() - currentPlayer->Position();
        Turn(currentPlayer.Get(), LookRotation({aim.x, 0, aim.z}), TURN_SECONDS);
    }
    Timer::Schedule(this, THROW_DELAY, [this, sent] {
        ThrowBall(ThrowOrigin(true), playerSpawnPosCollections, sent.id, sent.level, sent.uniqueID, isPlayer,
                  [this] { Turn(currentPlayer.Get(), playerTrainerOriginRot); });
    });
    return true;
}

// Notes that the creature whose turn it is will be replaced, and uses up one of the player's
// swaps. The replacement stays in the reserve until SwapSide sends it, so DropStaleSwaps checks it
// again by then.
bool BattleController::QueuePlayerSwap(int uniqueId) {
    const Ref<BattleNS::TurnBasedManager> turns = Turns();
    if (!turns || !turns->curMonster ||
        std::ranges::find(playerIds, uniqueId, &MonsterConfig::uniqueID) == playerIds.end())
        return false;
    swapQueueDict.emplace_back(turns->curMonster, uniqueId);
    --turns->playerSwapRemain;
    BattleBarkUI::Show("playerSwapNoti", {turns->curMonster->GetMonsterNameColor()});
    if (InGamePanel* panel = CurrentInGamePanel()) {
        if (panel->swapBtn) panel->swapBtn->SetInteractable(false);
        Timer::Schedule(this, SWAP_NOTICE_SECONDS, [] {
            // The panel is looked up again when the timer fires, since the one seen above may no
            // longer be there.
            if (InGamePanel* shown = CurrentInGamePanel()) shown->OnClick_BackToAtk();
        });
    }
    return true;
}

bool BattleController::TryNextEnemyMonster(int uniqueId) {
    if (!EnemyHasMonster()) return false;
    const Ref<BattleNS::TurnBasedManager> turns = Turns();
    if (!turns || !turns->curMonster) return false;
    BattleBarkUI::Show("playerSwapNoti", {turns->curMonster->GetMonsterNameColor()});
    // The id is not checked against the reserve here. DropStaleSwaps does that before the swap is
    // played.
    enemySwapQueueDict.emplace_back(turns->curMonster, uniqueId);
    return true;
}

// Takes the creature out of the reserve as it hands it over, so two calls never give the same
// entry. An empty reserve gives nullopt, which ends the throwing loop.
std::optional<MonsterConfig> BattleController::GetFirstIdEnemy() {
    if (enemyIds2.empty()) return std::nullopt;
    const MonsterConfig first = enemyIds2.front();
    enemyIds2.erase(enemyIds2.begin());
    return first;
}

// Takes a creature off the field. Its queued swap goes with it, so it is not recalled later, and
// its position becomes the last free place, which makes it the first to be filled again. A
// creature in neither field list frees no place.
void BattleController::RemoveMonster(MonsterController& monster) {
    const auto drop = [&](MonsterList& field, auto& queue, std::vector<Vec3>& free) {
        std::erase_if(field, [&](const Ref<MonsterController>& each) { return each.Get() == &monster; });
        std::erase_if(queue, [&](const auto& queued) { return queued.first.Get() == &monster; });
        free.push_back(monster.Position());
    };
    if (Holds(allSelectedPlayerMonster, &monster)) {
        drop(allSelectedPlayerMonster, swapQueueDict, playerSpawnPosCollections);
    } else if (Holds(allSelectedEnemyMonster, &monster)) {
        drop(allSelectedEnemyMonster, enemySwapQueueDict, enemySpawnPosCollections);
    }
    std::erase_if(allSelectedMonster, [&](const Ref<MonsterController>& each) { return each.Get() == &monster; });
}

// The list is built anew on each call and returned by reference, so the next call changes what an
// earlier caller still holds.
MonsterList& BattleController::GetSelectedMonster() {
    allSelectedMonster.clear();
    for (const MonsterList* field : {&allSelectedPlayerMonster, &allSelectedEnemyMonster}) {
        for (const Ref<MonsterController>& each : *field) {
            if (each && !Holds(allSelectedMonster, each.Get())) allSelectedMonster.push_back(each);
        }
    }
    return allSelectedMonster;
}

void BattleController::UpdateDodgeStat() {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    for (MonsterController* each : {currentMonsterPlayer.Get(), currentMonsterEnemy.Get()}) {
        if (each) each->SetDodge(tables.GetDodgeRate(each->id, each->level, each->healthStat, each->GetSpeed()));
    }
}

void BattleController::PlayerUseSkill(bool isSkill_1, bool forceUse) {
    const Ref<BattleNS::TurnBasedManager> turns = Turns();
    if (!turns || !turns->curMonster || !turns->targetMonter) return;
    turns->curMonster->UseSkill(true, *turns->targetMonter, isSkill_1, forceUse);
    PlaySound(AudioManager::Clips().skillCast);
    PlaySound(AudioManager::Clips().skillActivate);
}

void BattleController::ReturnBody(MonsterController& monster) {
    if (!Pool::IsSpawned(monster.GetObject())) return;
    // SwapSide has already ended the battle for the bodies it switched off, so only an active one
    // is ended here. The reset comes before the despawn, because the pool may hand the body out
    // again.
    if (monster.IsActive()) monster.EndBattle();
    monster.ResetMonsterData();
    Pool::Despawn(monster.GetObject());
}

void BattleController::ResetBattleData() {
    // Routines stop before any list is touched, or one that was waiting for a ball could go on
    // with lists already emptied.
    StopAllRoutines();
    _isStarting = false;
    if (const Ref<BattleNS::TurnBasedManager> turns = Turns()) turns->StopAllRoutines();
    if (CameraManager* cameras = Cameras()) {
        cameras->StopAllRoutines();
        cameras->HideDarkSky();
    }
    Time::SetScale(1);
    if (const Ref<GamePlayManager> manager = GamePlayManager::Instance()) manager->curGameSpeed = 1;
    playerSpawnPosCollections.clear();
    enemySpawnPosCollections.clear();
    swapQueueDict.clear();
    enemySwapQueueDict.clear();
    // Every body that the battle still holds goes back once: on the field, recalled and hidden, or hidden after a
    // catch. A body that the pool has already taken back may serve another creature by now, so it is left alone.
    MonsterList held;
    // One body can be in several places at once: a recalled creature is in both the swapped list
    // and the swapped map, and may still be the current one. Gathering them without repeats keeps
    // ReturnBody from handling it twice.
    const auto hold = [&held](const Ref<MonsterController>& each) {
        if (each && !Holds(held, each.Get())) held.push_back(each);
    };
    for (const MonsterList* list :
         {&allSelectedPlayerMonster, &allSelectedEnemyMonster, &MonsterSwappedList, &EnemyMonsterSwappedList}) {
        std::ranges::for_each(*list, hold);
    }
    for (const auto* map : {&playerSwappedDict, &enemySwappedDict}) {
        for (const auto& [uniqueId, each] : *map) hold(each);
    }
    hold(currentMonsterPlayer);
    hold(currentMonsterEnemy);
    for (const Ref<MonsterController>& each : held) {
        if (each) ReturnBody(*each);
    }
    MonsterSwappedList.clear();
    EnemyMonsterSwappedList.clear();
    // The unique ids 1 to 6 come round again in each trainer battle, so an entry left here would
    // make SpawnMonster take a body from the last battle for a new creature.
    playerSwappedDict.clear();
    enemySwappedDict.clear();
    playerIds.clear();
    enemyIds.clear();
    enemyIds2.clear();
    // The trainers' bodies, unless the arena has handed them back already.
    for (Component* trainer :
         {static_cast<Component*>(currentPlayer.Get()), static_cast<Component*>(currentEnemy.Get())}) {
        // The spawn test comes first, as a trainer that is already back in the pool must not be
        // ended or despawned again.
        if (!trainer || !Pool::IsSpawned(trainer->GetObject())) continue;
        if (auto* fighter = dynamic_cast<IBattle*>(trainer); fighter && trainer->IsActive()) fighter->EndBattle();
        Pool::Despawn(trainer->GetObject());
    }
    currentMonsterPlayer = currentMonsterEnemy = nullptr;
    currentPlayer = nullptr;
    currentEnemy = nullptr;
    allSelectedPlayerMonster.clear();
    allSelectedEnemyMonster.clear();
    allSelectedMonster.clear();
    // Balls still in flight or recalling, after running away.
    for (Ball* each : GetObject().GetAllInChildren<Ball>()) {
        Tweens::KillWithComponents(each->GetObject());
        each->GetObject().Destroy();
    }
    bonusDamage = 1;
    availableMonster = 0;
}

void BattleController::CatchMode() {
    if (currentMonsterPlayer) currentMonsterPlayer->HideMonsterCanvas();
    if (CameraManager* cameras = Cameras()) cameras->ShowCatchCam(CATCH_RUN_SECONDS);
    const Vec3 spot = catchPos ? catchPos->Position() : GetObject().Position();
    // Runs when the trainer reaches the spot, or at once when there is no trainer, so the catch
    // panel opens either way. The player's creature is hidden only then and stays in view during
    // the run.
    const auto arrive = [this] {
        if (currentMonsterPlayer) currentMonsterPlayer->SetActive(false);
        if (BattleScreen* screen = CurrentBattleScreen()) screen->ShowCatchPanel();
    };
    if (!currentPlayer) return arrive();
    currentPlayer->CatchMove(spot, CATCH_RUN_SECONDS, Guard(arrive));
}

Routine BattleController::EnemyThrowMonster_ie() {
    // The reserve may be smaller than the number of places: with 3 places and 2 creatures left,
    // two are thrown.
    co_await EnemyThrowMonster(std::min(Places(), static_cast<int>(enemyIds2.size())));
}

// Throws one creature at a time and waits for each to land before the next. It stops early when
// the reserve or the free places run out, and the enemy's card is refreshed in either case.
Routine BattleController::EnemyThrowMonster(int amount) {
    for (int i = 0; i < amount; ++i) {
        const std::optional<MonsterConfig> next = GetFirstIdEnemy();
        if (!next) break;
        if (enemySpawnPosCollections.empty()) break;
        if (CameraManager* cameras = Cameras()) cameras->EnemyThrowBallCamera(0);
        if (PlayerAnimator* animator = AnimatorOf(currentEnemy.Get())) animator->OnBattleThrowing();
        if (currentEnemy) {
            // Reads the same last place that ThrowBall will take after the delay, so the trainer
            // faces where the ball goes.
            const Vec3 aim = enemySpawnPosCollections.back() - currentEnemy->GetObject().Position();
            Turn(currentEnemy.Get(), LookRotation({aim.x, 0, aim.z}), TURN_SECONDS);
        }
        co_await Seconds(THROW_DELAY);
        // Shared, since a routine stopped mid-flight must not be written to by the ball.
        const auto landed = std::make_shared<bool>(false);
        ThrowBall(ThrowOrigin(false), enemySpawnPosCollections, next->id, next->level, next->uniqueID, !isPlayer,
                  [landed] { *landed = true; });
        co_await Until([flag = landed.get()] { return *flag; });
        Turn(currentEnemy.Get(), enemyTrainerOriginRot);
        co_await Seconds(CachedWaits::WFS_0_15);
    }
    if (InGamePanel* panel = CurrentInGamePanel()) panel->UpdateEnemyCard();
}

void BattleController::DropStaleSwaps(bool forPlayer) {
    auto& queue = forPlayer ? swapQueueDict : enemySwapQueueDict;
    const auto& reserve = forPlayer ? playerIds : enemyIds2;
    // A replacement that has left the reserve meanwhile cannot come in: that swap is dropped before its recall.
    std::erase_if(queue, [&](const auto& queued) {
        // If a swap names creature 5 and 5 has been sent in since, the pair goes and the creature
        // on the field stays. A pair whose outgoing creature no longer exists goes too.
        return !queued.first || std::ranges::find(reserve, queued.second, &MonsterConfig::uniqueID) == reserve.end();
    });
}

// Plays the player's swaps first and then the enemy's, each with its own pause. Both queues are
// pruned before the first test, so when no valid swap is left the routine ends without a pause or
// a camera move.
Routine BattleController::SwapMonster_ie() {
    DropStaleSwaps(true);
    DropStaleSwaps(false);
    if (swapQueueDict.empty() && enemySwapQueueDict.empty()) co_return;
    if (!swapQueueDict.empty()) {
        co_await SwapSide(true);
        co_await Seconds(CachedWaits::WFS_1);
    }
    if (enemySwapQueueDict.empty()) {
        if (CameraManager* cameras = Cameras()) cameras->BattleCam(0);
        co_return;
    }
    co_await SwapSide(false);
    if (InGamePanel* panel = CurrentInGamePanel()) panel->UpdateEnemyCard();
    co_await Seconds(CachedWaits::WFS_1);
    if (CameraManager* cameras = Cameras()) cameras->BattleCam(0);
}

// Works in two passes: first all the outgoing creatures are recalled, then their replacements are
// thrown in one by one. It must run after DropStaleSwaps, which makes sure that each replacement
// was in the reserve at the start.
Routine BattleController::SwapSide(bool forPlayer) {
    auto& queue = forPlayer ? swapQueueDict : enemySwapQueueDict;
    auto& reserve = forPlayer ? playerIds : enemyIds2;
    Component* trainer = forPlayer ? static_cast<Component*>(currentPlayer.Get()) : currentEnemy.Get();
    if (PlayerAnimator* animator = AnimatorOf(trainer)) animator->OnBattleCheering();
    auto& free = forPlayer ? playerSpawnPosCollections : enemySpawnPosCollections;
    // Both passes run over a copy, because the routine pauses inside them and RemoveMonster may
    // erase from the queue meanwhile.
    const auto pairs = queue;
    for (const auto& [monster, replacement] : pairs) {
        if (!monster) continue;
        // The places are freed in order and taken from the back. With two swaps that free A and
        // then B, the first replacement lands on B and the second on A.
        free.push_back(monster->Position());
        if (CameraManager* cameras = Cameras()) cameras->ShowSwapCamera(*monster);
        monster->HideMonsterCanvas();
        // With no ball to play the recall the flag starts out true, so the wait below ends at
        // once.
        const auto recalled = std::make_shared<bool>(!ball);
        if (ball) Pool::Spawn(ball, &GetObject()).Swap(*monster, [recalled] { *recalled = true; });
        co_await Until([flag = recalled.get()] { return *flag; });
        co_await Seconds(CachedWaits::WFS_0_25);
    }
    co_await Seconds(CachedWaits::WFS_0_25);
    if (CameraManager* cameras = Cameras()) cameras->BattleCam(0);
    auto& field = forPlayer ? allSelectedPlayerMonster : allSelectedEnemyMonster;
    auto& swappedList = forPlayer ? MonsterSwappedList : EnemyMonsterSwappedList;
    auto& swappedMap = forPlayer ? playerSwappedDict : enemySwappedDict;
    for (const auto& [monster, replacement] : pairs) {
        if (!monster) continue;
        std::erase_if(field, [&](const Ref<MonsterController>& each) { return each == monster; });
        if (!Holds(swappedList, monster.Get())) swappedList.push_back(monster);
        // The body is kept under its unique id, switched off but not reset, so that SpawnMonster
        // can bring it back with its state.
        swappedMap[monster->uniqueID] = monster;
        monster->EndBattle();
        monster->SetActive(false);
        // The recalled creature joins the end of the reserve and can be chosen again later. The
        // search has to come after this, since adding to the vector may move its entries.
        reserve.push_back({monster->id, monster->level, monster->uniqueID});
        const auto entry = std::ranges::find(reserve, replacement, &MonsterConfig::uniqueID);
        // When two swaps name the same replacement, the first takes it and the second ends here.
        // Its creature is still recalled, and the freed place stays open.
        if (entry == reserve.end()) continue;
        const MonsterConfig incoming = *entry;
        reserve.erase(entry);
        if (CameraManager* cameras = Cameras()) {
            forPlayer ? cameras->PlayerThrowBallCamera(0) : cameras->EnemyThrowBallCamera(0);
        }
        if (PlayerAnimator* animator = AnimatorOf(trainer)) animator->OnBattleThrowing();
        co_await Seconds(THROW_DELAY);
        const auto landed = std::make_shared<bool>(false);
        ThrowBall(ThrowOrigin(forPlayer), free, incoming.id, incoming.level, incoming.uniqueID,
                  forPlayer ? isPlayer : !isPlayer, [landed] { *landed = true; });
        // The next replacement waits for this landing, so the camera and the trainer follow one
        // throw at a time.
        co_await Until([flag = landed.get()] { return *flag; });
    }
    queue.clear();
}

}  // namespace vx::ZKR
