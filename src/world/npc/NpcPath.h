#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BaseController;
class Collider;
class PlayerController;

/// A blocker placed in a scene: it stops whoever touches it with a fixed line and leads the player back, until an
/// action of the scene opens the way for good. Whether it is open is kept in the settings store.
class NpcPath : public Component {
public:
    static constexpr std::string_view BLOCKED_LINE = "Dangerous area, can't go through";

    /// Its key in the settings store.
    std::string npcNameID = "npc_01";
    Ref<BaseController> character;
    Ref<Collider> trigger;
    /// Its children are the points.
    Ref<Object> pathRoot;
    float WaitTime = 3;
    int currentPoint = 0;
    float mtime = 0;
    bool canMove = false;
    Ref<PlayerController> player;
    bool isPlayerInPlace = false;
    bool returnPosition = false;

    void Describe(Fields& f) override;

    bool CanPassNPC() const;
    void SetCanPassNPC(bool canPass);
    /// Opens the way.
    void DoneNPC();
    Object* GetCurrentPoint() const;
    float GetWaitingTime() const;
    void TryNextPoint() { currentPoint = std::max(currentPoint - 1, 0); }
    /// Squared, along the ground.
    float RemainDistanceToCurrentPoint(const Object& from) const;
    void CheckPlayer() const { CanPassNPC(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Walk(const Vec3& to) const;
    int PointCount() const;
    /// Lets the player go, who has left or has been placed elsewhere.
    void Release();

    /// The player's placements when it was stopped: placing switches the capsule off and on, which ends no contact.
    int _placementsSeen = 0;
};

}  // namespace vx
