#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// An apple that is drawn to the player who touches it.
class Food : public Component {
public:
    /// Runs when it has been collected or has vanished.
    using Gone = std::function<void(Food&)>;

    /// Units a second while it is being drawn.
    float speed = 1;
    /// Its index in a quest.
    int id = 0;

    void Describe(Fields& f) override;

    void Init(float despawnTime, bool isDespawn, Gone collectFoodAction);
    /// A quest's food never vanishes.
    void InitQuest(int index, Gone collectFoodAction);
    bool IsCollected() const { return _isCollected; }
    void SetCollected(bool isCollected) { _isCollected = isCollected; }
    /// Starts the countdown, if it has one. Being switched off pauses it.
    void StartDespawn();

private:
    void OnEnable() override { StartDespawn(); }
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void StopDespawn();
    void AutoDespawnFood(float time);
    Routine IEFollow(Ref<Object> player);
    void CollectedFood();

    Gone _collectFoodAction;
    float _despawnTimeLeft = 0;
    bool _isDespawn = false;
    bool _isCollected = false;
    bool _isDrawn = false;
};

}  // namespace vx
