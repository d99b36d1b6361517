#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class XmasDailyQuest;

/// The journal's rows of the holiday event's daily quests, in the order of its record: catch, upgrade, trainer
/// battle, rock-paper-scissors, ball sort, and the free dice of the day.
class DailyQuestPanel : public Component {
public:
    static constexpr int ROW_COUNT = 6;

    std::vector<Ref<XmasDailyQuest>> xmasDailyQuest;

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnEnable() override;
};

}  // namespace vx
