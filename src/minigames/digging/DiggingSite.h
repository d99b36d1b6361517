#pragma once

#include <functional>

#include "base/DateTime.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "engine/scene/Component.h"

namespace vx {

class DiggingSiteDialog;

/// One plot of the dig field: it shows its state, counts down a running dig each second, and tells the field when a
/// dig starts, ends and is claimed.
class DiggingSite : public Component {
public:
    using SiteAction = std::function<void(int)>;

    Ref<Object> undigGameObject;
    Ref<Object> diggingGameObject;
    Ref<Object> diggedGameObject;
    /// The selection marker.
    Ref<Object> targetSiteGameObject;
    /// The gift that waits to be claimed.
    Ref<Object> presentGameObject;
    Ref<Object> giftTransform;
    /// Where the dialog of a selected site floats.
    Ref<Object> diggingDialogTransform;
    Ref<Object> diggingParticles;

    void Describe(Fields& f) override;

    void Init(int id, const DiggingSiteData& diggingSiteData, SiteAction onStartDigging, SiteAction onFinishDigging,
              SiteAction onClampDigging);
    int Id() const { return _id; }
    DateTime TimeCompleteDig() const { return _timeCompleteDig; }

    void StartDigging(DateTime doneDiggingTime);
    /// Shows the dig under way again, as when the field is opened during a dig, without telling the field.
    void ResumeDigging(DateTime doneDiggingTime);
    void ReduceTimeDiggingInHalf();
    bool IsLessThanHourToComplete() const;
    /// Once a second while the dig runs.
    void OnDiggingUpdate(DateTime dateTime);
    /// The claim.
    void ClampDigging();

    void OnSelectedSite(DiggingSiteState diggingSiteState, int rewardID, int ammount, BagAssetType bagAssetType);
    void UnSelectedSite();
    bool HasDialog() const;

    void SetDiggingSiteNormal();
    void SetDiggingSiteIsDigging();
    void SetDiggingSiteIsDugUnClaim();
    void SetDiggingSiteIsDugClaimed(int rewardID, int ammount, BagAssetType bagAssetType);

private:
    void ShowLook(bool particles, bool undug, bool digging, bool gift, bool dug);
    void ShowTimeLeft(DateTime now);

    SiteAction _onStartDigging;
    SiteAction _onFinishDigging;
    SiteAction _onClampDigging;
    int _id = -1;
    DateTime _timeCompleteDig;
    Ref<DiggingSiteDialog> _diggingSiteDialog;
};

}  // namespace vx
