#pragma once

#include "engine/assets/Asset.h"
#include "ui/BasePopup.h"

namespace vx {

class Label;
class LocalizationData;

/// Offers an ad for a dig under way: it finishes a dig with an hour or less to go, and halves a longer one.
class DigReduceTimePopup : public BasePopup {
public:
    Ref<Label> textReduceTime;
    Ref<Label> textWatchAds;
    Asset<LocalizationData> localizeWatchAds;
    Asset<LocalizationData> localizeCompleteExcavation;
    Asset<LocalizationData> localizeReduceHalfExcavation;

    void Describe(Fields& f) override;

    void Init(Action onClaim, bool completeInstance);
    void OnClick_WatchAds();
    void OnClick_Close();

private:
    Action _onClaim;
};

}  // namespace vx
