#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/tween/Tween.h"
#include "world/npc/NpcMonsterNormal.h"

namespace vx {

class FishingAreaDataSO;

/// The creature that bites at a fishing spot. It stays hidden and still until a catch pulls it out of the water, and
/// then it goes through its spot's roster like any wild creature: the next one after each fight that the player wins
/// or each release. It never comes back on a timer, since nobody sees it go.
class NPCFishingArea : public NpcMonsterNormal {
public:
    /// A spot's creature is known as this plus the spot's id, beyond the ids of the map's own NPCs, so that what keys
    /// on an NPC's id (offers, analytics) never takes it for one of them.
    static constexpr int FIRST_ID = 1000;
    static constexpr float SPLASH_SECONDS = 2;
    static constexpr float JUMP_HEIGHT = 2;
    static constexpr float JUMP_SECONDS = 1.25f;

    void InitInFishingArea(int spotID, const FishingAreaDataSO& dataSO, std::shared_ptr<NPCDataRuntime> dataRuntime);
    /// Out of the water at `startPos` and onto the land at `endPos`, where the fishing screen shows its card.
    void PullFromFishing(const Vec3& startPos, const Vec3& endPos);
    void DropFromFishing();
    /// Ends a jump under way, without its card, and hides the body.
    void StopFromFishing();
    /// Runs when the player beats or releases the creature.
    void SetCallbackOnPlayerWinFight(Action onWinFight) { _onPlayerWinFight = std::move(onWinFight); }

protected:
    void OnLoseFight() override;

private:
    Action _onPlayerWinFight;
    Tween _jump;
};

}  // namespace vx
