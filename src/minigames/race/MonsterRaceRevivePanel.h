#pragma once

#include "engine/assets/Asset.h"
#include "ui/BasePanel.h"

namespace vx {

class Label;
class LocalizationData;

/// A short count before a revived racer runs again.
class MonsterRaceRevivePanel : public BasePanel {
public:
    float _countdownTime = 3;
    Ref<Label> _countDownText;
    /// Its text takes the seconds left as {0}.
    Asset<LocalizationData> _countodnwLocalization;

    void Describe(Fields& f) override;

protected:
    void OnAfterShow() override;

private:
    void ShowTime();

    float _time = 0;
};

}  // namespace vx
