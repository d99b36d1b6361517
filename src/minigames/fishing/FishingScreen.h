#pragma once

#include "core/data/EnemyDataConfig.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

class FishingMiniGame;
class FishingRewardPopup;

/// The fishing screen over the world: it casts, opens the catch bar a few seconds later, and on a catch shows the
/// creature that came out of the water, to fight or to let go.
class FishingScreen : public BaseScreen {
public:
    /// From the cast to the bite.
    static constexpr float BITE_SECONDS = 4;

    Ref<FishingMiniGame> fishingMiniGame;
    Ref<FishingRewardPopup> fishingRewardPopup;
    /// The lesson's hint.
    Ref<Object> fishingTut;
    RoutineHandle fishCoroutine;

    void Describe(Fields& f) override;

    void Init(const ScreenAsset& screenAsset) override;
    /// Each time fishing begins.
    void Init();
    /// Each time fishing ends, however it ends: no bite comes and the catch bar closes.
    void EndFishing();

    void OnClick_StartFishingGame();
    void OnCatchFish();
    void OnLoseFish();
    void OnClick_Back();
    void ShowMonsterStats(const EnemyDataConfig& enemyDataConfig);

    /// Runs when the caught creature's card shows.
    void SetOnShowState(Action action) { _onShowStat = std::move(action); }
    /// Runs when the catch bar starts.
    void SetOnStartCatchFish(Action action) { _onStartCatchFish = std::move(action); }
    void OnShowTutFishing();
    /// Points at the card's fight button; `other` runs after its tap.
    void OnShowTutFightFishing(Action other);

private:
    Routine IECatchFish();

    Action _onShowStat;
    Action _onStartCatchFish;
};

}  // namespace vx
