/*
 * Runs an NPC from its record to its saved state: Bind ties it to the place's runtime record, and
 * Init builds the path, the companion and the starting pose. After that OnUpdate checks for a lost
 * contact and moves the body through one of three walks chosen by `moveState`. Trigger callbacks
 * filter the player's contacts and pass the usable ones to OnPlayerEnter, where derived kinds
 * decide what happens. A shared Engagement slot blocks new contacts between StartInteractive and
 * EndInteractive. The base creates no character itself, so derived kinds supply the body, for
 * instance through SpawnPerson.
 */
#include "world/npc/NpcController.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/template/Timer.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "quest/dialogue/BarkUI.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/npc/EnemyController.h"
#include "world/npc/PatrolPath.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

/// At most one NPC engages the player at a time.
struct Engagement {
    // Filled by StartInteractive and emptied by EndInteractive, which OnDestroy also calls for an
    // NPC that vanishes while engaged.
    Ref<NpcController> npc;
};

/// Less than this nearer, squared, is no headway.
constexpr float HEADWAY = 0.01f;
/// A contact that begins after such a gap is a new visit, even when no end was told.
constexpr double ABSENCE_SECONDS = 0.5;

}  // namespace

VX_REGISTER(NpcController);

NpcController* NpcController::Engaged() {
    return Service<Engagement>().npc.Get();
}

// The tag is tested first, so the component lookup runs only for colliders tagged as the player;
// null means the contact is to be ignored.
PlayerController* NpcController::PlayerOf(const Collider& other) {
    return other.HasTag("Player") ? other.GetObject().Get<PlayerController>() : nullptr;
}

// Height is dropped and no root is taken, so limits compared with it must be squared too: from (0,
// 5, 0) to (3, 0, 4) gives 25, not 5.
float NpcController::FlatDistance(const Vec3& a, const Vec3& b) {
    return SquaredLength(Vec3(a.x - b.x, 0, a.z - b.z));
}

// Two points that coincide along the ground give a zero vector instead of a division by zero;
// callers use that as "stand still" or "no direction".
Vec3 NpcController::FlatDirection(const Vec3& from, const Vec3& to) {
    const Vec3 way(to.x - from.x, 0, to.z - from.z);
    return glm::length(way) <= 1e-5f ? Vec3(0) : Normalized(way);
}

PlayerController* NpcController::Player() const {
    return player.Get();
}

void NpcController::InitInMap(const NPCDataConfig& record, MapDataRuntime& mapDataRuntime) {
    Bind(record, mapDataRuntime);
}

void NpcController::InitInIndoor(const NPCDataConfig& record, IndoorDataRuntime& indoorDataRuntime) {
    Bind(record, indoorDataRuntime);
}

// The plain fields are copied before Init because SpawnCharacterController reads `monsterID` and
// `surfing`, and the saved record is bound before any visibility is set so that SetVISIBLE can
// write to it.
void NpcController::Bind(const NPCDataConfig& record, PlaceDataRuntime& place) {
    id = record.id;
    giftType = record.giftType;
    monsterID = record.monsterID;
    missionType = record.missionType;
    surfing = record.surfing;
    npcDataRuntime = place.GetNPCDataRuntime(id);
    // On later visits the saved visibility wins over the record's, so an NPC hidden during play
    // stays hidden when its place is built again.
    if (npcDataRuntime->hasInit) {
        SetActive(npcDataRuntime->isVisible);
    } else {
        npcDataRuntime->hasInit = true;
        // The first visit copies the record's visibility into the saved state, which decides from
        // then on.
        SetVISIBLE(record.isVisible);
    }
    Init(record);
}

// The order matters: the path must exist before a companion is placed beside its first waypoint,
// and `data` must be filled before SpawnCharacterController picks a species or model from it.
void NpcController::Init(const NPCDataConfig& record) {
    patrolPath = GetObject().GetInChildren<PatrolPath>();
    Expect(static_cast<bool>(patrolPath), "an NPC needs a patrol path among its children");
    patrolPath->Init(record.patrolPathData);
    // A single waypoint at zero stands in for an empty path, so that the waiting time and current
    // point can still be asked for below.
    if (!patrolPath->IsValidPath()) {
        Log::Warning("NPC {} has no waypoint, so it keeps to where it stands", record.id);
        patrolPath->AddWaypoint(Vec3(0));
    }
    // The copy belongs to this NPC, so changes made to it by a derived kind do not reach the
    // shared record.
    data = EnemyDataConfig(&record.npcDataConfig);
    SpawnCharacterController();
    GetObject().SetLocalPosition(record.localPosition);
    GetObject().SetLocalEuler(record.localEulerAngles);
    mtime = patrolPath->GetWaitingTime();
    // Comes after the NPC itself has been positioned, since the body falls back to the NPC's own
    // position when there is no valid path.
    PlaceOnCurrentPoint();
    if (character) character->GetObject().SetLocalScale(data.localModelScale);
}

// A negative `monsterID` or a surfing NPC gets no companion. Otherwise the first monster of the
// team replaces the recorded species, and its level selects the stage; with an empty team the
// recorded species is used at stage 0.
void NpcController::SpawnCharacterController() {
    if (monsterID < 0 || surfing) return;
    int stage = 0;
    if (!data.monsters.empty()) {
        monsterID = data.monsters.front().monster_id;
        stage =
            DataConfigManager::Instance()->GetMonsterDataConfig(monsterID).Stage(data.monsters.front().monster_level);
    }
    SpawnCompanion(monsterID, stage);
}

// The companion starts with its controller off, and SteerCompanion switches it on once the NPC
// updates. With a first waypoint at (3, 0, 5) it is placed at (3.4, 0, 5.2).
void NpcController::SpawnCompanion(int species, int stage) {
    monster = AssetsSO::Instance()->GetMonsterPrefab(species, stage).Instantiate(&GetObject());
    MonsterController& companion = *monster;
    companion.SetEnabled(false);
    companion.Capsule().SetEnabled(false);
    const Vec3 beside = patrolPath->IsValidPath() ? patrolPath->Waypoint(0).Position() : Position();
    companion.GetObject().SetPosition(beside + COMPANION_OFFSET);
    companion.GetObject().SetLocalRotation(LookRotation(BACK));
    // The capsule stays off until the end of the frame while the NPC is active. An inactive NPC
    // does not run the routine, so its capsule is switched on at once.
    if (IsActiveInHierarchy()) {
        StartRoutine(IEWaitEndFrame());
    } else {
        companion.Capsule().SetEnabled(true);
    }
}

Routine NpcController::IEWaitEndFrame() {
    co_await EndOfFrame();
    // Tested again after the wait, because the companion may have gone in the meantime.
    if (monster) monster->Capsule().SetEnabled(true);
}

void NpcController::PlaceOnCurrentPoint() {
    if (!character) return;
    // A tween still running on the body would go on moving it away from the point set here.
    Tweens::Kill(character->GetObject());
    const Vec3 at = patrolPath && patrolPath->IsValidPath() ? patrolPath->GetCurrentPoint().Position() : Position();
    character->SetPosition(at);
}

void NpcController::MoveTriggerToCharacter(Collider* volume) {
    if (volume && character) volume->GetObject().SetPosition(character->Position());
}

const NPCNamePanelDataAssetsSO& NpcController::NamePlates() {
    return *AssetsSO::Instance()->npcNamePanelDataAssetsSO;
}

EnemyController* NpcController::Person() const {
    return dynamic_cast<EnemyController*>(character.Get());
}

// Reads the model from `data`, so it may be called only once Init has filled that; the new body
// replaces whatever `character` held.
EnemyController& NpcController::SpawnPerson() {
    EnemyController& body = AssetsSO::Instance()->GetNPCAsset(data.asset_id).character.Instantiate(&GetObject());
    body.GetObject().SetRotation(LookRotation(BACK));
    character = body;
    return body;
}

// Null when there is no character or when its type does not implement IFollow.
IFollow* NpcController::Follow() const {
    return dynamic_cast<IFollow*>(character.Get());
}

// The walks.

void NpcController::OnUpdate() {
    // Done before the walk, so that a change of `moveState` made in OnPlayerExit already counts in
    // this frame.
    CheckAbsence();
    switch (moveState) {
        case MoveState::Target: MoveOnTarget(); break;
        case MoveState::None: MoveOnNone(); break;
        case MoveState::Path: MoveOnPath(); break;
    }
}

void NpcController::SteerCompanion(bool moving) {
    if (!monster) return;
    monster->SetEnabled(true);
    monster->UpdateInput(moving ? GetMonsterInput() : Vec3(0));
}

// Each frame does one of three things: wait out `mtime`, register an arrival, or walk on. The body
// gets a zero input in the first two, as it would otherwise keep its last direction.
void NpcController::MoveOnPath() {
    if (!patrolPath || !patrolPath->IsValidPath() || !character || !character->IsActiveInHierarchy()) return;
    IFollow* body = Follow();
    mtime = std::max(mtime - Time::Delta(), 0.0f);
    if (monster) monster->SetEnabled(true);
    if (mtime > 0) {
        body->UpdateInput(Vec3(0));
        SteerCompanion(false);
    } else if (RemainDistanceToCurrentPoint(character->GetObject()) <= WAYPOINT_REACH) {
        // The hook and the waiting time come before TryNextPoint, so both still refer to the
        // waypoint just reached.
        ToPointDone();
        mtime = patrolPath->GetWaitingTime();
        patrolPath->TryNextPoint();
        body->UpdateInput(Vec3(0));
        SteerCompanion(false);
    } else {
        body->UpdateInput(FlatDirection(character->Position(), patrolPath->GetCurrentPoint().Position()));
        SteerCompanion(true);
        if (updateCallback) updateCallback();
    }
}

// Ends either by arrival or by being blocked, and both call ToTargetDone, so a derived kind cannot
// take that call as proof that the body stands next to the target.
void NpcController::MoveOnTarget() {
    if (!character) return;
    IFollow* body = Follow();
    if (!target) {
        body->UpdateInput(Vec3(0));
        return;
    }
    body->UpdateInput(FlatDirection(character->Position(), target->Position()));
    SteerCompanion(true);
    const float distance = FlatDistance(character->Position(), target->Position());
    // A walk-up that something blocks would never end, and would leave the player frozen with the HUD hidden.
    if (distance < _closestToTarget - HEADWAY) {
        _closestToTarget = distance;
        _blockedTime = 0;
    } else if (GameplaySceneManager::Instance()->worldSpeed > 0) {
        _blockedTime += Time::Delta();
    }
    // The limit is squared, so 0.35 means about 0.59 units along the ground.
    if (distance <= TARGET_REACH || _blockedTime >= BLOCKED_SECONDS) {
        body->UpdateInput(Vec3(0));
        SteerCompanion(false);
        // State, target and callback are cleared before ToTargetDone, so that a new walk started
        // inside it is not wiped out afterwards.
        moveState = MoveState::None;
        target = {};
        updateCallback = {};
        ToTargetDone();
    } else if (updateCallback) {
        updateCallback();
    }
}

void NpcController::MoveOnNone() {
    if (IFollow* body = Follow()) body->UpdateInput(Vec3(0));
    SteerCompanion(false);
}

// Going to Path drops any target and callback passed in but leaves `mtime` alone, so an
// interrupted wait at a waypoint continues where it stopped.
void NpcController::SetMoveState(MoveState state, Object* to, Action callback) {
    moveState = state;
    target = to ? Ref<Object>(*to) : Ref<Object>();
    updateCallback = std::move(callback);
    if (state == MoveState::Path) {
        target = {};
        updateCallback = {};
    }
    if (state == MoveState::Target && character && target) {
        // The starting distance becomes the best so far; a value left from an earlier walk could
        // make this one look blocked from the start.
        _closestToTarget = FlatDistance(character->Position(), target->Position());
        _blockedTime = 0;
    }
}

// Unlike the walks, the standstill test includes height, while the direction returned is flat. The
// squared limit of 0.4 is about 0.63 units.
Vec3 NpcController::GetMonsterInput() const {
    if (!monster || !character) return Vec3(0);
    const Vec3 gap = character->Position() - monster->Position();
    return SquaredLength(gap) < COMPANION_REACH ? Vec3(0) : FlatDirection(monster->Position(), character->Position());
}

float NpcController::RemainDistanceToCurrentPoint(const Object& from) const {
    return FlatDistance(from.Position(), patrolPath->GetCurrentPoint().Position());
}

// Contacts and the engagement.

void NpcController::OnTriggerEnter(Collider& other) {
    PlayerController* contact = PlayerOf(other);
    if (!contact) return;
    _inside = *contact;
    _placementsSeen = contact->Placements();
    // The exchange stores the new time and yields the old one. With a last contact at 10.0, an
    // entry at 10.3 keeps the wait for an exit, and one at 10.6 lifts it.
    if (Time::Now() - std::exchange(_lastContact, Time::Now()) > ABSENCE_SECONDS) _waitForExit = false;
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene || scene->NoBattle() || scene->IsTravelling() || Engaged() || _waitForExit) return;
    OnPlayerEnter(*contact, other);
}

void NpcController::OnTriggerStay(Collider& other) {
    if (PlayerController* contact = PlayerOf(other)) {
        // Keeps the contact fresh for CheckAbsence, which would otherwise end it after half a
        // second even with the player standing still inside.
        _lastContact = Time::Now();
        _placementsSeen = contact->Placements();
    }
}

void NpcController::OnTriggerExit(Collider& other) {
    if (PlayerController* contact = PlayerOf(other)) EndContact(*contact);
}

bool NpcController::WaitIfPlacedInside(const PlayerController& contact) {
    if (!contact.StandsWherePlaced()) return false;
    _waitForExit = true;
    return true;
}

// `_inside` is emptied before the hook runs, so CheckAbsence does not report the same contact
// again. Lifting `_waitForExit` lets the next entry engage.
void NpcController::EndContact(PlayerController& contact) {
    _inside = {};
    _waitForExit = false;
    OnPlayerExit(contact);
}

void NpcController::CheckAbsence() {
    // Placing the player switches its capsule off and on, which ends no contact. A capsule that is off, in battle or
    // on a journey, says nothing of where the player is.
    if (!_inside || !_inside->Capsule().IsLive() || (trigger && !trigger->IsLive())) return;
    if (Time::Now() - _lastContact > ABSENCE_SECONDS) EndContact(*_inside);
}

// Taking the slot first makes OnTriggerEnter of every NPC refuse new contacts. EndInteractive is
// the counterpart that restores the panel, the menu and `canBattle`.
void NpcController::StartInteractive() {
    Service<Engagement>().npc = *this;
    if (const Ref<GuiManager> gui = GuiManager::Instance()) {
        gui->homeScreen->ShowMainPanel(false);
        gui->TempDisableBottomMenu();
    }
    if (const Ref<FirebaseManager> analytics = FirebaseManager::Instance()) {
        analytics->Event_Interact(GetInteractEventName(), id);
        analytics->ChangeTimeShowInter(ID_NAME());
        analytics->Event_LogCheckPoint(EventFirebaseNameID());
    }
    Log::Info("Is Trainer/Monster: {}", EventFirebaseNameID());
    GameplaySceneManager::Instance()->canBattle = false;
    if (const Ref<FirebaseManager> analytics = FirebaseManager::Instance())
        analytics->Event_Checkpoint_Af(EventFirebaseNameID());
}

void NpcController::EndInteractive() {
    // The slot is emptied only by its holder, so a late call from one NPC does not release
    // another's engagement.
    if (Engaged() == this) Service<Engagement>().npc = {};
    if (const Ref<GuiManager> gui = GuiManager::Instance()) {
        gui->homeScreen->ShowMainPanel(true);
        gui->ResumeBottomMenu();
    }
    if (const Ref<FirebaseManager> analytics = FirebaseManager::Instance()) analytics->ShowPopupOffer(ID_NAME());
    SetTalking(false);
    if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance()) scene->canBattle = true;
}

void NpcController::OnDisable() {
    // A talk button left up for an NPC that is gone would engage it, and nothing would end that engagement.
    HideTalkButton();
    // CheckAbsence does not run while the NPC is off, so a player placed elsewhere since the last
    // contact is let go here. With an unchanged placement count the contact is kept.
    if (_inside && _inside->Capsule().IsLive() && _inside->Placements() != _placementsSeen) EndContact(*_inside);
}

void NpcController::OnEnable() {
    if (_heldStep) RunHeldStep();
}

// Each call makes a new object, and its identity tells the current step from a replaced one whose
// timer is still running.
void NpcController::ScheduleWhileHeld(float seconds, Action step) {
    _heldStep = std::make_shared<HeldStep>(HeldStep{seconds, std::move(step)});
    RunHeldStep();
}

void NpcController::RunHeldStep() {
    Timer::Schedule(this, _heldStep->seconds, [this, held = _heldStep] {
        // Only the step still awaited runs, once, whichever of its waits ends first.
        if (_heldStep != held) return;
        // Cleared before the call, so that the step may schedule a following one without losing
        // it.
        _heldStep = {};
        Call(held->step);
    });
}

void NpcController::OnDestroy() {
    // An NPC that vanishes with its map or its quest step mid-engagement must not leave the frame open, nor the
    // player held where the talk or the fight stopped it.
    if (FindService<Engagement>() && Engaged() == this) {
        FreePlayer();
        EndInteractive();
    }
    // Covers a push-back still running after the engagement has ended, as nothing else would take
    // the forced input off the player.
    if (player && player->forceUpdateInput) StopPushBack();
}

void NpcController::AfterBattle(bool isWin) {
    // Only a box kind counts its gift as claimed through a win; for other gift types this does
    // nothing.
    if ((giftType == GiftType::Box || giftType == GiftType::Box_Rare) && isWin) SetGiftClaimed(true);
}

// The patterns the kinds share.

void NpcController::Freeze(BaseController* body) const {
    if (body) body->SetBonusSpeed(0);
}

// Sets the factor to 1 rather than restoring an earlier value, so repeated calls do no harm and
// need not be paired with Freeze.
void NpcController::Free(BaseController* body) const {
    if (body) body->SetBonusSpeed(1);
}

void NpcController::FreePlayer() const {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    // Tries the kept player first, then the scene's, and passes null to Free when there is
    // neither.
    Free(player ? player.Get() : scene ? scene->player.Get() : nullptr);
}

void NpcController::Facing() {
    if (!character || !player) return;
    const Vec3 toCharacter = FlatDirection(player->Position(), character->Position());
    // Standing on the same spot gives no direction to turn to, so both keep their rotation.
    if (toCharacter == Vec3(0)) return;
    player->SetRotation(LookRotation(toCharacter), TURN_SECONDS);
    character->SetRotation(LookRotation(-toCharacter), TURN_SECONDS);
}

void NpcController::CharacterToOrigin() {
    if (character) character->SetRotation(LookRotation(BACK), TURN_SECONDS);
}

void NpcController::SetTalking(bool talking) const {
    if (character) character->GetAnimator().OnTalkingMode(talking);
}

SphereCollider& NpcController::TakeSphereTrigger(const NPCDataConfig& record, float radius) {
    SphereCollider* sphere = GetObject().GetInChildren<SphereCollider>();
    Expect(sphere != nullptr, "NPC {} needs a sphere trigger among its children", record.id);
    // CheckAbsence consults this reference and ends no contact while the trigger is switched off.
    trigger = *sphere;
    sphere->SetCenter(record.center);
    sphere->SetRadius(radius);
    return *sphere;
}

void NpcController::ShowTalkButton(Collider& collider) {
    if (BarkUI* bark = Person() ? Person()->GetBarkUI() : nullptr) bark->ShowTalkBtn(*this, collider);
}

void NpcController::HideTalkButton() {
    if (BarkUI* bark = Person() ? Person()->GetBarkUI() : nullptr) bark->HideTalkBtn(*this);
}

// `player` is set first because Facing and Freeze work on it. The talk button goes before the
// engagement opens, so that it cannot be pressed again during the talk.
void NpcController::BeginTalk(PlayerController& contact) {
    player = contact;
    HideTalkButton();
    SetTalking(true);
    StartInteractive();
    Facing();
    Freeze(player.Get());
    Freeze(character.Get());
}

// The caller sets `fallbackVector` beforehand. Both bodies are freed first, since a player with a
// speed factor of 0 would not move under the forced input.
void NpcController::StartPushBack() {
    Free(character.Get());
    if (!player) return;
    Free(player.Get());
    player->forceUpdateInput = true;
    timeRun = PUSH_BACK_SECONDS;
}

// OnUpdate of this class does not call it, so a derived kind that starts a push-back has to call
// it every frame.
void NpcController::UpdatePlayerInput() {
    if (timeRun <= 0) return;
    // Counted only while the world moves, so that a pause does not use the push-back up.
    if (GameplaySceneManager::Instance()->worldSpeed > 0) timeRun = std::max(timeRun - Time::Delta(), 0.0f);
    if (!player || !player->forceUpdateInput) return;
    // Something may block the way out: when the time is up the player is free again in any case.
    if (timeRun <= 0) return StopPushBack();
    player->ForceUpdateInput(fallbackVector);
}

void NpcController::StopPushBack() {
    timeRun = 0;
    if (!player) return;
    player->forceUpdateInput = false;
    // Zeroed so that the last forced direction does not keep the player walking.
    player->inputDirection = Vec3(0);
    Free(player.Get());
}

// Saved state.

bool NpcController::IsCulling() const {
    if (!character) return false;
    return npcDataRuntime ? npcDataRuntime->isVisible : isVisible;
}

Vec3 NpcController::GetObjectPosition() const {
    return character ? character->Position() : Position();
}

// Like the accessors below, it falls back to a neutral value when no record is bound, and the
// matching setter then stores nothing.
bool NpcController::FIGHTED() const {
    return npcDataRuntime && npcDataRuntime->fighted;
}

void NpcController::SetFIGHTED(bool fighted) {
    if (npcDataRuntime) npcDataRuntime->fighted = fighted;
}

bool NpcController::VISIBLE() const {
    return npcDataRuntime ? npcDataRuntime->isVisible : isVisible;
}

// Writes both flags, so VISIBLE gives the same answer with and without a bound record, then
// switches the object itself on or off.
void NpcController::SetVISIBLE(bool visible) {
    if (npcDataRuntime) npcDataRuntime->isVisible = visible;
    isVisible = visible;
    SetActive(visible);
}

bool NpcController::CanPassNPC() const {
    return npcDataRuntime && npcDataRuntime->canPass;
}

void NpcController::SetCanPassNPC(bool canPass) {
    if (npcDataRuntime) npcDataRuntime->canPass = canPass;
}

DateTime NpcController::TimeRespawn() const {
    return npcDataRuntime ? npcDataRuntime->respawnTime : DateTime();
}

void NpcController::SetTimeRespawn(DateTime time) {
    if (npcDataRuntime) npcDataRuntime->respawnTime = time;
}

float NpcController::TIMER() const {
    return npcDataRuntime ? npcDataRuntime->timer : 0;
}

void NpcController::SetTIMER(float seconds) {
    if (npcDataRuntime) npcDataRuntime->timer = seconds;
}

bool NpcController::GiftClaimed() const {
    return npcDataRuntime && npcDataRuntime->giftClaimed;
}

void NpcController::SetGiftClaimed(bool claimed) {
    if (npcDataRuntime) npcDataRuntime->giftClaimed = claimed;
}

int NpcController::FightCount() const {
    return npcDataRuntime ? npcDataRuntime->fightCount : 0;
}

void NpcController::SetFightCount(int count) {
    if (npcDataRuntime) npcDataRuntime->fightCount = count;
}

int NpcController::WinCount() const {
    return npcDataRuntime ? npcDataRuntime->winCount : 0;
}

void NpcController::SetWinCount(int count) {
    if (npcDataRuntime) npcDataRuntime->winCount = count;
}

// Keys.

std::string NpcController::ID_NAME() const {
    return fmt::format("{}_{}_{}", id, TransformData().currentWorldID, TransformData().currentIndoorID);
}

// World first and NPC last, padded to two digits: NPC 7 in world 2 gives "02_m_07" outdoors and
// "02_03_07" in room 3.
std::string NpcController::EventFirebaseNameID() const {
    const int world = TransformData().currentWorldID;
    const int room = TransformData().currentIndoorID;
    if (room == TransformDataRuntime::OUTDOORS) return fmt::format("{:02}_m_{:02}", world, id);
    return fmt::format("{:02}_{:02}_{:02}", world, room, id);
}

// Depends on the world alone, so NPCs of one world share the event name: world 2 gives
// "Interact_02".
std::string NpcController::GetInteractEventName() const {
    return fmt::format("Interact_0{}", TransformData().currentWorldID);
}

}  // namespace vx
