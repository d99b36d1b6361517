#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Camera;
class DiggingSite;
struct DiggingDataRuntime;

/// The dig field: a tap picks a site, and the site's state decides what the tap offers. It keeps the sites and the
/// saved digging record in step.
class DiggingGameplayController : public Component {
public:
    static constexpr float TAP_REACH = 100;

    /// One for each site, in site order.
    std::vector<Ref<DiggingSite>> diggingSites;
    /// The field is laid out in its local space.
    Ref<Object> diggingSiteHolder;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(DiggingDataRuntime& diggingDataRuntime);
    /// A tap on the field, at the last touch of the screen's tap catcher.
    void OnClick_DiggingSite();
    void OnClick_DiggingSite(Vec2 screenPoint);

    void OnStartDigging(int x);
    void OnStopDigging(int x);
    void OnClaimDigging(int x);
    /// The time ad was watched: the time left is looked at again.
    void OnTimeAdWatched(int x);
    void OnReduceDiggingTime(int x);
    void OnInstantlyCompleteDiggingSite(int x);

    /// The selected site, or -1.
    int SelectedSite() const;

private:
    void OnDestroy() override;
    void SelectSite(int column, int row);
    void ShowDiggingPopupSite();
    void ShowDigCost(int x);
    void ShowReduceTime(int x);
    void StartDig(int x, float minutes);
    void BeginDigging(int x, bool isNew);
    void StopUpdates(DiggingSite& site);

    Ref<Camera> _cam;
    int _column = -1;
    int _row = -1;
    DiggingDataRuntime* _diggingDataRuntime = nullptr;
};

}  // namespace vx
