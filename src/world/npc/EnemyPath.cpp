/*
 * Walks an enemy body along its patrol path until the player enters its trigger, then leads into a
 * battle. OnUpdate picks between hiding, chasing and patrolling; a player held without a chase
 * leaves the body standing while the battle routine waits. The contact stops the player by setting
 * the bonus speed to 0, and AfterBattle gives it back and frees the enemy for another contact.
 * AfterBattle must therefore follow the battle, won or lost.
 */
#include "world/npc/EnemyPath.h"

#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "world/npc/EnemyController.h"
#include "world/npc/PatrolPath.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// The square of the distance over the ground, spared a root: points 3 apart give 9. The reaches it
// is compared with are squared too.
float FlatDistance(const Vec3& a, const Vec3& b) {
    return SquaredLength(Vec3(a.x - b.x, 0, a.z - b.z));
}

}  // namespace

VX_REGISTER(EnemyPath);

void EnemyPath::Describe(Fields& f) {
    f.Add("character", character);
    f.Add("patrolPath", patrolPath);
    f.Add("trigger", trigger);
    f.Add("triggerRadius", triggerRadius);
    f.Add("data", data);
    f.Add("battleType", battleType);
}

void EnemyPath::OnStart() {
    if (!character) character = GetObject().GetInChildren<EnemyController>();
    if (!patrolPath) patrolPath = GetObject().GetInChildren<PatrolPath>();
    if (!trigger) trigger = GetObject().GetInChildren<SphereCollider>();
    Expect(character && patrolPath && trigger, "an enemy on a path needs a body, a patrol path and a sphere trigger");
    trigger->isTrigger = true;
    // Contacts are handled by this object, although the trigger follows the walking body.
    trigger->owner = GetObject();
    trigger->SetRadius(triggerRadius);
    if (patrolPath->IsValidPath()) character->SetPosition(patrolPath->GetCurrentPoint().Position());
    _waitTime = patrolPath->GetWaitingTime();
}

// Sets a direction, not a destination, so it is called again every frame. Passing the body's own
// position gives zero input, which is how it is stopped; the length check keeps a zero vector from
// being normalised.
void EnemyPath::Walk(const Vec3& to) const {
    const Vec3 way(to.x - character->Position().x, 0, to.z - character->Position().z);
    character->UpdateInput(glm::length(way) <= 1e-5f ? Vec3(0) : Normalized(way));
}

void EnemyPath::ShowBody(bool shown) {
    character->SetActive(shown);
    trigger->SetEnabled(shown);
}

void EnemyPath::OnUpdate() {
    if (!character || !trigger) return;
    // While hidden, only the countdown runs. Patrol resumes on the frame after the body reappears.
    if (_hiddenTime > 0) {
        _hiddenTime -= Time::Delta();
        if (_hiddenTime <= 0) ShowBody(true);
        return;
    }
    if (_chasing) {
        Chase();
    } else if (!_player) {
        Patrol();
    }
    trigger->GetObject().SetPosition(character->Position());
}

void EnemyPath::Patrol() {
    if (!patrolPath->IsValidPath()) return;
    _waitTime = std::max(_waitTime - Time::Delta(), 0.0f);
    if (_waitTime > 0) {
        Walk(character->Position());
    } else if (FlatDistance(character->Position(), patrolPath->GetCurrentPoint().Position()) <= POINT_REACH) {
        // On arrival the wait is renewed before moving on to the next point, so the body rests
        // here first.
        _waitTime = patrolPath->GetWaitingTime();
        patrolPath->TryNextPoint();
        Walk(character->Position());
    } else {
        Walk(patrolPath->GetCurrentPoint().Position());
    }
}

void EnemyPath::Chase() {
    // A player who has gone meanwhile ends the chase where the body stands.
    if (!_player) {
        _chasing = false;
        character->SetBonusSpeed(1);
        return;
    }
    if (FlatDistance(character->Position(), _player->Position()) > PLAYER_REACH) {
        Walk(_player->Position());
        return;
    }
    _chasing = false;
    Walk(character->Position());
    character->SetBonusSpeed(1);
    character->ShowDialogue(std::string(CHASE_LINE));
    StartRoutine(IEBattle());
}

void EnemyPath::OnTriggerEnter(Collider& other) {
    // A player already held blocks further contacts until AfterBattle lets go.
    if (_player || IsHidden() || !other.HasTag("Player")) return;
    PlayerController* contact = other.GetObject().Get<PlayerController>();
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!contact || !scene || scene->NoBattle()) return;
    _player = *contact;
    _player->SetBonusSpeed(0);
    switch (battleType) {
        case BattleMode::Unavoidable:
            _chasing = true;
            character->SetBonusSpeed(CHASE_SPEED);
            // Chase starts the battle itself once the player is reached; the other modes go on to
            // the start below.
            return;
        case BattleMode::Monster:
            Walk(character->Position());
            character->ShowWarningSign();
            Timer::Schedule(this, MONSTER_SIGN_SECONDS, [this] { character->HideWarningSign(); });
            break;
        case BattleMode::Trainer:
            Walk(character->Position());
            character->ShowWarningSign();
            // Runs alongside the battle routine started below, each with its own delay.
            StartRoutine(IEFightLine());
            break;
    }
    StartRoutine(IEBattle());
}

Routine EnemyPath::IEFightLine() {
    static const Wait wait = Seconds(FIGHT_LINE_DELAY);
    co_await wait;
    character->ShowDialogue(std::string(FIGHT_LINE));
}

Routine EnemyPath::IEBattle() {
    static const Wait wait = Seconds(BATTLE_DELAY);
    co_await wait;
    // No opponent is handed over: the battle opens on what it already holds.
    if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance()) scene->ChangeState(GameState::Battle);
}

void EnemyPath::AfterBattle(bool isWin) {
    character->HideWarningSign();
    character->ShowDialogue(std::string(isWin ? LOSER_LINE : WINNER_LINE));
    if (_player) _player->SetBonusSpeed(1);
    // Released before the early return, so that a lost battle also allows a new contact.
    _player = {};
    if (!isWin) return;
    Walk(character->Position());
    // Only a win hides the enemy. With a disappear time of zero or less it stays and patrols on.
    _hiddenTime = patrolPath->disappearTime;
    if (_hiddenTime > 0) ShowBody(false);
}

}  // namespace vx
