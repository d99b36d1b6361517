#pragma once

#include <memory>

#include "base/DateTime.h"
#include "core/data/EnemyDataConfig.h"
#include "map/culling/CulledComponent.h"
#include "map/format/NPCDataConfig.h"

namespace vx {

class BaseController;
class Collider;
class EnemyController;
class NPCNamePanelDataAssetsSO;
class IFollow;
class MonsterController;
class PatrolPath;
class PlayerController;
class SphereCollider;
struct IndoorDataRuntime;
struct MapDataRuntime;
struct NPCDataRuntime;
struct PlaceDataRuntime;

/// Everything on a map that notices the player: people who talk, guard or fight, and wild creatures. It walks its body
/// along its patrol path or up to a target, and holds the saved state of the NPC.
///
/// While one NPC engages the player (StartInteractive to EndInteractive) the HUD's main panel is hidden, battles are
/// off and no NPC reacts to the beginning of a contact. That also holds after a battle, when battles are allowed
/// again before the NPC has had its say.
class NpcController : public CulledComponent {
public:
    enum class MoveState { Path, Target, None };

    /// Closer than these, squared and along the ground, a walk has arrived.
    static constexpr float WAYPOINT_REACH = 0.05f;
    static constexpr float TARGET_REACH = 0.35f;
    /// A walk-up that makes no headway for this long, while the world moves, counts as arrived.
    static constexpr float BLOCKED_SECONDS = 2;
    /// A companion closer than this, squared, stands still.
    static constexpr float COMPANION_REACH = 0.4f;
    static constexpr float PUSH_BACK_SECONDS = 2;
    static constexpr float TURN_SECONDS = 0.1f;
    static constexpr float DIALOGUE_DELAY = 0.2f;
    inline static const Vec3 BACK{0, 0, -1};
    inline static const Vec3 COMPANION_OFFSET{0.4f, 0, 0.2f};

    int id = 0;
    /// 0 or more asks for a companion creature.
    int monsterID = -1;
    bool surfing = false;
    /// Serves while no saved record is bound.
    bool isVisible = true;
    GiftType giftType = GiftType::None;
    MissionType missionType = MissionType::None;
    /// The NPC's own copy, which the kinds may change.
    EnemyDataConfig data;
    Ref<BaseController> character;
    Ref<PatrolPath> patrolPath;
    Ref<Collider> trigger;
    MoveState moveState = MoveState::Path;
    Ref<Object> target;
    /// Seconds left to wait at the waypoint.
    float mtime = 0;
    Ref<MonsterController> monster;
    std::shared_ptr<NPCDataRuntime> npcDataRuntime;
    /// Runs every frame while it walks.
    Action updateCallback;
    DateTime localTimeRespawn;

    /// The NPC that engages the player, or null.
    static NpcController* Engaged();

    void InitInMap(const NPCDataConfig& record, MapDataRuntime& mapDataRuntime);
    void InitInIndoor(const NPCDataConfig& record, IndoorDataRuntime& indoorDataRuntime);

    virtual void Init(const NPCDataConfig& record);
    virtual void SpawnCharacterController();
    virtual void SetNameIcon() {}
    /// `isWin` is the player's.
    virtual void AfterBattle(bool isWin);
    virtual void ToTargetDone() {}
    virtual void ToPointDone() {}
    virtual void StartInteractive();
    virtual void EndInteractive();
    /// The talk, from the talk button, with the contact it was shown for.
    virtual void OnTrigger(Collider& /*collider*/) {}

    bool IsCulling() const override;
    Vec3 GetObjectPosition() const override;

    /// What the story's variants of the kinds give meaning to.
    virtual void InitQuest() {}
    virtual void SetQuestStepProgress(bool /*canPass*/, bool /*canFight*/, bool /*isCulling*/) {}
    virtual void SetCanPass(bool) {}
    virtual void SetCanInteract(bool) {}
    virtual void SetVisible(bool) {}
    virtual void SetCulling(bool) {}
    virtual void SetFirstNavigate(bool) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the objects that follow a quest keep it.
    virtual void InitNavigate(int /*indicatorID*/, std::function<void(int)> /*onChangedNavigate*/) {}
    virtual bool IsNavigate() const { return false; }
    virtual void SetNavigate(bool) {}
    virtual Object* GetNavigateTransform() const { return nullptr; }

    /// Whether its state lives in the saved world record. A quest NPC's lives only as long as its step.
    virtual bool HasSavedState() const { return true; }
    /// The saved state.
    virtual bool FIGHTED() const;
    virtual void SetFIGHTED(bool fighted);
    bool VISIBLE() const;
    /// Also shows or hides the NPC.
    void SetVISIBLE(bool visible);
    virtual bool CanPassNPC() const;
    virtual void SetCanPassNPC(bool canPass);
    /// The earliest date when none is pending.
    DateTime TimeRespawn() const;
    void SetTimeRespawn(DateTime time);
    float TIMER() const;
    void SetTIMER(float seconds);
    bool GiftClaimed() const;
    void SetGiftClaimed(bool claimed);
    int FightCount() const;
    void SetFightCount(int count);
    int WinCount() const;
    void SetWinCount(int count);

    void SetMoveState(MoveState state, Object* to = nullptr, Action callback = {});
    /// How pacing and offers know it: "{id}_{world}_{room}".
    std::string ID_NAME() const;
    /// How analytics know it.
    std::string EventFirebaseNameID() const;
    std::string GetInteractEventName() const;
    Vec3 GetMonsterInput() const;
    /// Squared, along the ground.
    float RemainDistanceToCurrentPoint(const Object& from) const;
    /// The player in contact with it, as the kinds keep it.
    PlayerController* Player() const;

protected:
    /// The player in contact, kept until that contact ends.
    Ref<PlayerController> player;
    /// The way a push-back walks the player, and the seconds of it left.
    Vec3 fallbackVector{0};
    float timeRun = 0;

    /// The player's controller when the collider is the player's.
    static PlayerController* PlayerOf(const Collider& other);
    /// Squared, along the ground.
    static float FlatDistance(const Vec3& a, const Vec3& b);
    static Vec3 FlatDirection(const Vec3& from, const Vec3& to);

    void OnUpdate() override;
    /// Culled once the player has been placed away, it would keep the player for good; switched off, its talk button
    /// goes with it.
    void OnDisable() override;
    /// Takes up again a step that was under way when the NPC was switched off.
    void OnEnable() override;
    void OnDestroy() override;
    /// Runs `step` after `seconds` of game time while the NPC holds the player between a notice and a battle. Switching
    /// the NPC off, as setting its scene aside does, stops its routines; the step then waits its whole delay again once
    /// the NPC is back, rather than never coming and leaving the player held for good. A later call replaces it.
    void ScheduleWhileHeld(float seconds, Action step);
    /// A contact of the player that may engage: battles are allowed, no journey or engagement is under way, and the
    /// player has left since a battle that it did not win.
    virtual void OnPlayerEnter(PlayerController& /*contact*/, Collider& /*collider*/) {}
    /// Every end of the player's contact, whatever else is going on.
    virtual void OnPlayerExit(PlayerController& /*contact*/) {}

    static const NPCNamePanelDataAssetsSO& NamePlates();

    IFollow* Follow() const;
    /// The body of a person, when the character is one.
    EnemyController* Person() const;
    /// Makes the person of `data`'s model the character, turned to face back.
    EnemyController& SpawnPerson();
    /// A creature that stands beside the first waypoint and follows the character.
    void SpawnCompanion(int species, int stage);
    /// Places the body on the current waypoint at once, or at the NPC when there is none.
    void PlaceOnCurrentPoint();
    /// The trigger follows the body.
    void MoveTriggerToCharacter(Collider* volume);
    void Freeze(BaseController* body) const;
    void Free(BaseController* body) const;
    /// Frees the player, also one whose contact has ended meanwhile.
    void FreePlayer() const;
    /// Player and body turn to each other.
    void Facing();
    void CharacterToOrigin();
    void SetTalking(bool talking) const;
    /// The sphere among its children becomes the trigger, placed and sized by the record.
    SphereCollider& TakeSphereTrigger(const NPCDataConfig& record, float radius);
    /// The talk button over its character, for the contact `collider`.
    void ShowTalkButton(Collider& collider);
    /// Only when the button is its own: another NPC may have shown it since.
    void HideTalkButton();
    /// Holds `contact` and the character facing each other, with the frame open for a talk.
    void BeginTalk(PlayerController& contact);
    /// Walks the player along `fallbackVector` for a while.
    void StartPushBack();
    /// Ends the push-back when its time is up, counted only while the world moves.
    void UpdatePlayerInput();
    void StopPushBack();
    /// After a battle that the player did not win, the NPC waits for the player to leave it.
    void WaitForPlayerToLeave(bool isWin) { _waitForExit = !isWin && _inside; }
    /// A player who was placed or shown again inside the trigger, by a load, a journey or the end of a battle, and
    /// has not walked since, did not come to the NPC: the NPC takes that contact as one that had already begun, waits
    /// for it to end and reacts to the next. Tells whether it waits.
    bool WaitIfPlacedInside(const PlayerController& contact);

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    void EndContact(PlayerController& contact);
    /// A player whose capsule has been on for a while without touching the trigger has left it.
    void CheckAbsence();
    void Bind(const NPCDataConfig& record, PlaceDataRuntime& place);
    void MoveOnPath();
    void MoveOnTarget();
    void MoveOnNone();
    void SteerCompanion(bool moving);
    Routine IEWaitEndFrame();
    void RunHeldStep();

    float _closestToTarget = 0;
    float _blockedTime = 0;
    /// The player in contact with the trigger, whatever the kind makes of it.
    Ref<PlayerController> _inside;
    bool _waitForExit = false;
    /// A player who is placed elsewhere, or whose capsule is switched off, leaves without an end of contact.
    double _lastContact = 0;
    /// The player's placements at the last contact.
    int _placementsSeen = 0;
    struct HeldStep {
        float seconds;
        Action step;
    };
    /// The step of ScheduleWhileHeld that has not run yet.
    std::shared_ptr<HeldStep> _heldStep;
};

}  // namespace vx
