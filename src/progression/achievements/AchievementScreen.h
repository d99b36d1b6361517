#pragma once

#include "engine/scene/Component.h"

namespace vx {

class AchievementTab;

/// The achievement list on a page of its own, with a way back home.
class AchievementScreen : public Component {
public:
    Ref<AchievementTab> achievementPanel;

    void Describe(Fields& f) override;

    void OnClick_Back();
};

}  // namespace vx
