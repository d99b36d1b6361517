#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vx {

class AchievementQuestContainer;
class AchievementQuestUIData;

/// A cell of the achievement list, which hands the row that it shows to its container.
class AchievementQuestUI : public Component {
public:
    Ref<AchievementQuestContainer> container;

    void Describe(Fields& f) override;

    int Index() const { return _index; }
    void Init(int index, std::shared_ptr<AchievementQuestUIData> row);
    void Refresh();
    /// Takes a container and places it under the cell.
    void SetContainer(AchievementQuestContainer& newContainer);

private:
    int _index = -1;
};

}  // namespace vx
