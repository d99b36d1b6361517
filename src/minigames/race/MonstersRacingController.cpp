/*
 * Runs the three lanes of a race on parallel lists of racers, with one current index per lane.
 * Racers report back through callbacks bound in Init: the player's lead to a loss, a win or a
 * saved checkpoint, the opponents' to a delayed switch or a place. The playing flag gates the
 * player's results and the progress display. Init has to fill the lanes before the other calls
 * have racers to act on, and StartGame sets the flag both at the start and after a revive.
 */
#include "minigames/race/MonstersRacingController.h"

#include <algorithm>

#include "core/data/AssetsSO.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MonsterRaceCameraController.h"
#include "minigames/race/MonsterRaceGameplayController.h"
#include "minigames/race/MonsterRaceGameplayPanel.h"
#include "minigames/race/MonsterRaceProgress.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "world/player/BaseController.h"

namespace vx {

VX_REGISTER(MonstersRacingController);

namespace {

// Indexed by side: 0 is the player, 1 and 2 are the opponents, so an opponent's number is also its
// lane index.
const float LANE_X[3] = {MonsterRaceConstants::TRACK_1_X, MonsterRaceConstants::TRACK_2_X,
                         MonsterRaceConstants::TRACK_3_X};

}  // namespace

void MonstersRacingController::Describe(Fields& f) {
    f.Require("playerIndicatorPosition", playerIndicatorPosition);
}

MonstersRacingController* MonstersRacingController::Instance() {
    MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get();
    return scene ? scene->monsterRaceGameplayController->monsterRaceController.Get() : nullptr;
}

// Index -1 marks a lane without a racer and gives null, so callers that may run before Init or
// with no racers have to check the result.
BaseMonsterRaceController* MonstersRacingController::Current(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

void MonstersRacingController::Init(const std::vector<int>& monsterRaces, float startZ, float finishZ,
                                    const Vec2& aiSwitchInterval) {
    _isPlaying = false;
    _startZ = startZ;
    _finishZ = finishZ;
    // Each opponent draws its delay once per race. With an interval of 2 to 4, one may take 2.5
    // seconds for all its switches and the other 3.7.
    _waitSwitchEnemy1 = Random::Shared().Range(aiSwitchInterval.x, aiSwitchInterval.y);
    _waitSwitchEnemy2 = Random::Shared().Range(aiSwitchInterval.x, aiSwitchInterval.y);
    _places = {};
    _switchType = MonsterRaceKind::None;
    // Countdowns go before the lanes. One left running holds only a lane number and a list index,
    // and would switch a racer of the new race.
    StopSwitchCountdowns();
    ClearLanes();

    const MonsterRaceAssetSO& races = registry ? *registry : *AssetsSO::Instance()->monsterRaceAssetSO;
    for (const int race : monsterRaces) {
        Expect(race >= 0 && race < std::ssize(races.monsterRaceList), "no racer {} in the race registry", race);
        const auto& body = races.monsterRaceList[race]->MonsterRacePrefab;

        BaseMonsterRaceController& player = body.Instantiate(&GetObject());
        // The player's racer gets the callbacks for drowning, surface change, knock-out and
        // finish. The slots left empty are those that only the opponents use.
        player.Init([this](MoveableEnviromentType, MonsterRaceKind) { OnPlayerDrowned(); }, {},
                    [this](bool isSaveCheckpoint, MoveableEnviromentType surface) {
                        OnPlayerSwitchEnviroment(isSaveCheckpoint, surface);
                    },
                    [this](const ElementalSO*) { OnPlayerDeathByElemental(); }, {}, [this] { OnPlayerFinish(); });
        // Until a checkpoint is reached, a revive puts the player back at the start of its own
        // lane.
        _savePosition = Vec3(LANE_X[0], 0, 0);
        player.controller->SetTransform(_savePosition, Quat(1, 0, 0, 0));
        _playerMonsterRaceList.emplace_back(&player);

        // All three lists are filled in the order of monsterRaces, so the same index means the
        // same prefab in every lane.
        for (const int enemy : {1, 2}) {
            BaseMonsterRaceController& racer = body.Instantiate(&GetObject());
            BindEnemy(racer, enemy);
            racer.controller->SetTransform(Vec3(LANE_X[enemy], 0, 0), Quat(1, 0, 0, 0));
            ListOf(enemy).emplace_back(&racer);
        }
    }
    // With no racers the indices stay at -1 from ClearLanes, and the code below, which
    // dereferences the current racers, must not run.
    if (monsterRaces.empty()) return;

    // Every lane starts with the first racer of its list, and only that one is activated here.
    CurrentPlayerMonsterIndex = CurrentEnemy1MonsterIndex = CurrentEnemy2MonsterIndex = 0;
    for (BaseMonsterRaceController* racer : {CurrentPlayerMonster(), CurrentEnemy1Monster(), CurrentEnemy2Monster()}) {
        racer->SetActive(true);
    }
    _saveMoveableEnviromentType = CurrentPlayerMonster()->CurrentMoveableSurface();
    FollowPlayer();
}

// The callbacks carry the opponent's number, so one set of handlers serves both lanes. The stuck
// report also carries the racer itself, because every racer of the lane is bound and not just the
// running one.
void MonstersRacingController::BindEnemy(BaseMonsterRaceController& racer, int enemy) {
    racer.Init(
        {},
        [this, enemy, &racer](MoveableEnviromentType surface, MonsterRaceKind kind) {
            OnEnemyStuck(enemy, racer, surface, kind);
        },
        {}, [this, enemy](const ElementalSO* element) { OnEnemyElement(enemy, element, true); },
        [this, enemy](const ElementalSO* element) { OnEnemyElement(enemy, element, false); },
        [this, enemy] { OnEnemyFinish(enemy); });
}

void MonstersRacingController::ClearLanes() {
    // The indicator hangs under the current racer after FollowPlayer. It is taken back here before
    // the racers are destroyed, so that it does not go with them.
    playerIndicatorPosition->SetParent(&GetObject(), false);
    for (List* list : {&_playerMonsterRaceList, &_enemy1MonsterRaceList, &_enemy2MonsterRaceList}) {
        for (const Ref<BaseMonsterRaceController>& racer : *list) {
            if (racer) racer->GetObject().Destroy();
        }
        list->clear();
    }
    CurrentPlayerMonsterIndex = CurrentEnemy1MonsterIndex = CurrentEnemy2MonsterIndex = -1;
}

// Needs a current player racer, as it dereferences it unchecked. Callers set the index first, so
// that the indicator and the camera go to the new racer.
void MonstersRacingController::FollowPlayer() {
    BaseMonsterRaceController& racer = *CurrentPlayerMonster();
    playerIndicatorPosition->SetParent(racer.monsterIndicatorTransform.Get(), false);
    playerIndicatorPosition->SetLocalPosition(Vec3(0));
    if (auto* cameras = MonsterRaceCameraController::Instance()) {
        cameras->SetGameplayCameraTarget(*racer.monsterCameraFollowTransform);
    }
}

void MonstersRacingController::StartGame() {
    _isPlaying = true;
    for (BaseMonsterRaceController* racer : {CurrentPlayerMonster(), CurrentEnemy1Monster(), CurrentEnemy2Monster()}) {
        if (racer) racer->StartGame();
    }
}

float MonstersRacingController::Progress(const BaseMonsterRaceController* racer) const {
    // Without the second test a track of no length would divide by zero. With a start of 10 and a
    // finish of 110, a racer at 35 gives 0.25, and one at 120 is clamped to 1.
    if (!racer || _finishZ == _startZ) return 0;
    return std::clamp((racer->Position().z - _startZ) / (_finishZ - _startZ), 0.0f, 1.0f);
}

void MonstersRacingController::OnFixedUpdate() {
    // The points on the progress display stand still while the race is stopped; RevivePlayer
    // therefore updates the player's point itself.
    if (!_isPlaying) return;
    MonsterRaceGameplayPanel* panel = MonsterRaceGameplayPanel::Instance();
    if (!panel) return;
    panel->raceProgress->UpdatePlayerPoint(Progress(CurrentPlayerMonster()));
    panel->raceProgress->UpdateEnemy1Point(Progress(CurrentEnemy1Monster()));
    panel->raceProgress->UpdateEnemy2Point(Progress(CurrentEnemy2Monster()));
}

// Does not touch the lane's index: the caller changes it afterwards, and both positions must be
// valid. The new racer is told the old one's surface, object and pause state, so it can carry on
// from where the old one was.
void MonstersRacingController::SwitchRacer(const List& list, int from, int to) {
    BaseMonsterRaceController& old = *list[from];
    BaseMonsterRaceController& next = *list[to];
    old.DoFadeOut();
    next.DoFadeIn();
    next.OnSwitchMonster(old.CurrentMoveableSurface(), old.GetObject(), old.IsPauseMonster);
}

void MonstersRacingController::SwitchPlayerMonster(int index) {
    // A current index below 0 means an empty lane, which has no racer to switch from.
    if (index < 0 || index >= std::ssize(_playerMonsterRaceList) || CurrentPlayerMonsterIndex < 0) return;
    AudioManager::Instance()->PlaySoundSwitchMonster();
    SwitchRacer(_playerMonsterRaceList, CurrentPlayerMonsterIndex, index);
    CurrentPlayerMonsterIndex = index;
    // Must follow the change of index, since it looks up the current racer.
    FollowPlayer();
    if (auto* cameras = MonsterRaceCameraController::Instance()) cameras->OnSwitchMonster();
}

void MonstersRacingController::SwitchEnemyMonster(int enemy, int index) {
    // A reference to the lane's own index member, so the assignment at the end is what makes the
    // new racer current.
    int& current = IndexOf(enemy);
    // A countdown can only outlive its lane by a fault elsewhere; it must not reach a racer that is gone.
    if (current < 0 || index >= std::ssize(ListOf(enemy))) return;
    SwitchRacer(ListOf(enemy), current, index);
    current = index;
}

void MonstersRacingController::OnEnemyStuck(int enemy, const BaseMonsterRaceController& racer,
                                            MoveableEnviromentType surface, MonsterRaceKind kind) {
    // A racer that has already been switched out may still report; only the running one may start
    // a countdown.
    if (&racer != Current(ListOf(enemy), IndexOf(enemy))) return;
    BaseMonsterRaceController& current = *Current(ListOf(enemy), IndexOf(enemy));
    // In the air the racer is paused and its gravity turned off, so that it does not drop while it
    // waits for the switch.
    if (surface == MoveableEnviromentType::Air) {
        current.TempPauseMonster();
        current.controller->SetUseGravity(false);
    }
    const List& list = ListOf(enemy);
    int chosen = -1;
    for (int i = 0; i < std::ssize(list); ++i) {
        // The loop does not stop at a match, so the last racer of the wanted kind is taken: for
        // kinds A, B, A and a wanted A it chooses index 2. With no match the index stays -1.
        if (list[i]->Kind() == kind) chosen = i;
    }
    StartSwitchCountdown(enemy, chosen);
}

void MonstersRacingController::OnEnemyElement(int enemy, const ElementalSO* element, bool isKnockedOut) {
    // Only a knock-out pauses the running racer; the other report lets it run on until the switch.
    if (isKnockedOut) {
        if (BaseMonsterRaceController* current = Current(ListOf(enemy), IndexOf(enemy))) current->TempPauseMonster();
    }
    const List& list = ListOf(enemy);
    int chosen = -1;
    for (int i = 0; i < std::ssize(list); ++i) {
        // A racer without an element of its own can never be chosen. Among those that defeat the
        // met element, the last in the list wins.
        const ElementalSO* own = list[i]->elementalSO.Get();
        if (own && own->IsDefeatElement(element)) chosen = i;
    }
    StartSwitchCountdown(enemy, chosen);
}

void MonstersRacingController::StartSwitchCountdown(int enemy, int index) {
    std::vector<RoutineHandle>& countdowns = enemy == 1 ? _coSwitchEnemy1 : _coSwitchEnemy2;
    // Finished handles are dropped on each start, so the list does not grow through the race.
    // Countdowns still running are kept, and several of one lane may overlap.
    std::erase_if(countdowns, [](const RoutineHandle& handle) { return handle.IsDone(); });
    countdowns.push_back(StartRoutine(IESwitchEnemy(enemy, index)));
}

Routine MonstersRacingController::IESwitchEnemy(int enemy, int index) {
    co_await Seconds(SwitchDelay(enemy));
    // An index of -1 means that no racer fitted; the countdown then ends without a switch.
    if (index >= 0) SwitchEnemyMonster(enemy, index);
}

void MonstersRacingController::StopSwitchCountdowns() {
    for (std::vector<RoutineHandle>* countdowns : {&_coSwitchEnemy1, &_coSwitchEnemy2}) {
        for (const RoutineHandle& handle : *countdowns) handle.Stop();
        countdowns->clear();
    }
}

void MonstersRacingController::OnEnemyFinish(int enemy) {
    if (enemy == 1) {
        _places.FinishEnemy1();
    } else {
        _places.FinishEnemy2();
    }
}

void MonstersRacingController::OnPlayerSwitchEnviroment(bool isSaveCheckpoint, MoveableEnviromentType surface) {
    // Surfaces that are not checkpoints leave the saved position, surface and kind as they were.
    if (!isSaveCheckpoint) return;
    _savePosition = CurrentPlayerMonster()->Position();
    _saveMoveableEnviromentType = surface;
    // The finish surface does not choose a racer, so the kind from the last checkpoint stays.
    if (surface != MoveableEnviromentType::Finish) _switchType = BaseMonsterRaceController::KindFor(surface);
}

// The player's win and loss count only while the race runs: a drowning timer or a death zone after the line, or a
// second knock-out, must not end a race that is over.
void MonstersRacingController::OnPlayerDeathByElemental() {
    if (!_isPlaying) return;
    CurrentPlayerMonster()->DoDeathByElementalMonster();
    AudioManager::Instance()->PlaySoundCollide();
    VibrationExtension::VibCollideObstacle();
    if (auto* scene = MonsterRaceSceneManager::Instance().Get()) scene->LoseGame();
}

void MonstersRacingController::OnPlayerDrowned() {
    if (!_isPlaying) return;
    BaseMonsterRaceController& racer = *CurrentPlayerMonster();
    racer.DoDeathByEnviromentMonster();
    AudioManager::Instance()->PlaySoundCollide();
    VibrationExtension::VibCollideObstacle();
    if (auto* scene = MonsterRaceSceneManager::Instance().Get()) scene->LoseGame();
    // The lambda holds the racer that drowned and not the lane's index, so the knock-out reaches
    // that racer even if another is current by then.
    Timer::Schedule(&racer, DROWNED_KNOCKOUT_SECONDS, [&racer] { racer.DoDeathByElementalMonster(); });
}

void MonstersRacingController::OnPlayerFinish() {
    if (!_isPlaying) return;
    // The place is taken before the scene hears of the win, so PlayerPlace is already valid there.
    // If one opponent has crossed the line before, the player gets 2.
    _places.FinishPlayer();
    if (auto* scene = MonsterRaceSceneManager::Instance().Get()) scene->WinGame();
}

void MonstersRacingController::LoseGame() {
    _isPlaying = false;
    // Only the opponents are paused, while PauseGame also stops the player's racer.
    for (BaseMonsterRaceController* racer : {CurrentEnemy1Monster(), CurrentEnemy2Monster()}) {
        if (racer) racer->SetPauseMonster(true);
    }
}

void MonstersRacingController::PauseGame() {
    _isPlaying = false;
    for (BaseMonsterRaceController* racer : {CurrentPlayerMonster(), CurrentEnemy1Monster(), CurrentEnemy2Monster()}) {
        if (racer) racer->SetPauseMonster(true);
    }
}

// Prepares the player's racer at the checkpoint but leaves the race stopped; StartGame has to
// follow. The racer is changed first, so that the one fit for the saved surface is placed there.
// Before any checkpoint the kind is None and the current racer stays.
void MonstersRacingController::RevivePlayer() {
    if (_switchType != MonsterRaceKind::None) {
        // A list without that kind keeps the racer it has.
        const auto it = std::ranges::find_if(
            _playerMonsterRaceList,
            [this](const Ref<BaseMonsterRaceController>& racer) { return racer->Kind() == _switchType; });
        const int index = static_cast<int>(it - _playerMonsterRaceList.begin());
        // Switching a racer to itself would fade the same object out and in, so an unchanged index
        // is skipped.
        if (it != _playerMonsterRaceList.end() && index != CurrentPlayerMonsterIndex) {
            SwitchRacer(_playerMonsterRaceList, CurrentPlayerMonsterIndex, index);
            CurrentPlayerMonsterIndex = index;
        }
    }
    BaseMonsterRaceController& racer = *CurrentPlayerMonster();
    racer.SetRevive(_savePosition, _saveMoveableEnviromentType);
    FollowPlayer();
    if (MonsterRaceGameplayPanel* panel = MonsterRaceGameplayPanel::Instance()) {
        panel->raceProgress->UpdatePlayerPoint(Progress(&racer));
    }
}

void MonstersRacingController::OutroGame() {
    _isPlaying = false;
    for (BaseMonsterRaceController* racer : {CurrentPlayerMonster(), CurrentEnemy1Monster(), CurrentEnemy2Monster()}) {
        if (racer) racer->SetActive(true);
    }
    // A switch after this point would change the racers whose positions decide the places.
    StopSwitchCountdowns();
    const BaseMonsterRaceController* enemy1 = CurrentEnemy1Monster();
    const BaseMonsterRaceController* enemy2 = CurrentEnemy2Monster();
    // Opponents who have not finished are ranked by their position. If the player came first and
    // they stand at 80 and 60, opponent 1 becomes second and opponent 2 third. A missing racer
    // counts as standing at 0.
    _places.Complete(enemy1 ? enemy1->Position().z : 0, enemy2 ? enemy2->Position().z : 0);
}

}  // namespace vx
