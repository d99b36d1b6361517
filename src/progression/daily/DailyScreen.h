#pragma once

#include "engine/scene/Component.h"

namespace vx {

class DailyRewardTab;

/// The login calendar on a page of its own, with a way back home.
class DailyScreen : public Component {
public:
    Ref<DailyRewardTab> dailyRewardPanel;

    void Describe(Fields& f) override;

    void OnClick_Back();

private:
    void OnEnable() override;
};

}  // namespace vx
