/*
 * Runs a scene blocker with two behaviours in one update. Touching the trigger while the way is
 * closed makes it walk up to the player, say its line and, after a timer, go back to its point
 * while the player is steered along BACK. DoneNPC instead opens the way and sends it along the
 * waypoints to the first one. A held player is set on contact and cleared by Release.
 */
#include "world/npc/NpcPath.h"

#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "platform/Platform.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// The three reaches are compared with squared distances: 0.2 means about 0.45 units, 0.35 about
// 0.59 and 0.01 exactly 0.1.
constexpr float POINT_REACH = 0.2f;
constexpr float PLAYER_REACH = 0.35f;
constexpr float HOME_REACH = 0.01f;
constexpr float WARNING_SECONDS = 2;
constexpr float TURN_SECONDS = 0.1f;
const Vec3 BACK{0, 0, -1};

Vec3 Flat(const Vec3& way) {
    const Vec3 level(way.x, 0, way.z);
    // A way of no length has no direction and cannot be normalized, so it gives zero. Walking to
    // the character's own position relies on this to stand still.
    return glm::length(level) <= 1e-5f ? Vec3(0) : Normalized(level);
}

}  // namespace

VX_REGISTER(NpcPath);

void NpcPath::Describe(Fields& f) {
    f.Add("npcNameID", npcNameID);
    f.Require("character", character);
    f.Require("trigger", trigger);
    f.Require("pathRoot", pathRoot);
    f.Add("WaitTime", WaitTime);
    f.Operation("DoneNPC", this, &NpcPath::DoneNPC);
}

bool NpcPath::CanPassNPC() const {
    // A stored value other than 1 counts as closed, and blockers with the same npcNameID share one
    // state.
    return Platform::Get().settings.GetInt(npcNameID) == 1;
}

void NpcPath::SetCanPassNPC(bool canPass) {
    Platform::Get().settings.SetInt(npcNameID, canPass ? 1 : 0);
}

void NpcPath::DoneNPC() {
    canMove = true;
    SetCanPassNPC(true);
}

int NpcPath::PointCount() const {
    return pathRoot ? pathRoot->ChildCount() : 0;
}

Object* NpcPath::GetCurrentPoint() const {
    return PointCount() > 0 ? &pathRoot->Child(std::clamp(currentPoint, 0, PointCount() - 1)) : nullptr;
}

float NpcPath::GetWaitingTime() const {
    return Random::Shared().Range(0.0f, WaitTime);
}

float NpcPath::RemainDistanceToCurrentPoint(const Object& from) const {
    const Vec3 gap = GetCurrentPoint()->Position() - from.Position();
    return SquaredLength(Vec3(gap.x, 0, gap.z));
}

void NpcPath::Walk(const Vec3& to) const {
    if (auto* body = dynamic_cast<IFollow*>(character.Get())) body->UpdateInput(Flat(to - character->Position()));
}

void NpcPath::OnStart() {
    canMove = false;
    // The path is walked from the last index down: of four points a closed blocker starts at 3,
    // and an open one stands at 0, the end of the walk.
    currentPoint = CanPassNPC() ? 0 : std::max(PointCount() - 1, 0);
    if (PointCount() == 0) return;
    mtime = GetWaitingTime();
    character->SetPosition(GetCurrentPoint()->Position());
}

void NpcPath::OnUpdate() {
    // A changed count stands in for the exit that a placement does not report; it is judged only
    // once the capsule is live again.
    if (player && player->Capsule().IsLive() && player->Placements() != _placementsSeen) Release();
    if (PointCount() > 0 && canMove) {
        mtime = std::max(mtime - Time::Delta(), 0.0f);
        if (mtime > 0) {
            Walk(character->Position());
        } else if (RemainDistanceToCurrentPoint(character->GetObject()) <= POINT_REACH) {
            mtime = GetWaitingTime();
            TryNextPoint();
            Walk(character->Position());
        } else {
            Walk(GetCurrentPoint()->Position());
        }
        trigger->GetObject().SetPosition(character->Position());
    }
    if (isPlayerInPlace && player) {
        Walk(player->Position());
        const Vec3 gap = player->Position() - character->Position();
        if (SquaredLength(Vec3(gap.x, 0, gap.z)) > PLAYER_REACH) return;
        isPlayerInPlace = false;
        Walk(character->Position());
        character->SetBonusSpeed(0);
        if (auto* person = dynamic_cast<EnemyController*>(character.Get())) {
            person->HideWarningSign();
            person->ShowDialogue(std::string(BLOCKED_LINE));
        }
        Timer::Schedule(this, WARNING_SECONDS, [this] {
            // Runs even if the player has left meanwhile: the blocker must still go home, and only
            // the steering is skipped.
            character->SetBonusSpeed(1);
            returnPosition = true;
            if (!player) return;
            player->forceUpdateInput = true;
            player->SetBonusSpeed(1);
        });
    } else if (returnPosition && GetCurrentPoint()) {
        if (RemainDistanceToCurrentPoint(character->GetObject()) <= HOME_REACH) {
            if (player) player->forceUpdateInput = false;
            returnPosition = false;
            Walk(character->Position());
            character->SetRotation(LookRotation(BACK), TURN_SECONDS);
            return;
        }
        Walk(GetCurrentPoint()->Position());
        // Written again in each update until the blocker is home or Release ends the steering.
        if (player && player->forceUpdateInput) player->inputDirection = BACK;
    }
}

void NpcPath::OnTriggerEnter(Collider& other) {
    // Once the way is open it stops nobody.
    if (CanPassNPC() || !other.HasTag("Player") || player) return;
    PlayerController* contact = other.GetObject().Get<PlayerController>();
    if (!contact) return;
    player = *contact;
    _placementsSeen = contact->Placements();
    if (auto* person = dynamic_cast<EnemyController*>(character.Get())) person->HideWarningSign();
    player->SetBonusSpeed(0);
    isPlayerInPlace = true;
}

void NpcPath::OnTriggerExit(Collider& other) {
    if (!player || other.GetObject().Get<PlayerController>() != player.Get()) return;
    Release();
}

// Needs a held player, which both callers check. It leaves returnPosition alone, so a blocker on
// its way home completes the walk.
void NpcPath::Release() {
    player->forceUpdateInput = false;
    player->SetBonusSpeed(1);
    player = {};
    isPlayerInPlace = false;
}

}  // namespace vx
