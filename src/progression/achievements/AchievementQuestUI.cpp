/*
 * Passes the calls made on a list cell to its container, which holds the row and draws it, while
 * the cell keeps only the index. Init and Refresh go straight through container, so it must be
 * bound before either is called.
 */
#include "progression/achievements/AchievementQuestUI.h"

#include "engine/fields/Fields.h"
#include "progression/achievements/AchievementQuestContainer.h"
#include "progression/achievements/AchievementQuestUIData.h"

namespace vx {

VX_REGISTER(AchievementQuestUI);

void AchievementQuestUI::Describe(Fields& f) {
    f.Require("container", container);
}

void AchievementQuestUI::Init(int index, std::shared_ptr<AchievementQuestUIData> row) {
    _index = index;
    container->Init(std::move(row));
}

void AchievementQuestUI::Refresh() {
    container->Refresh();
}

void AchievementQuestUI::SetContainer(AchievementQuestContainer& newContainer) {
    container = newContainer;
    newContainer.GetObject().SetParent(&GetObject(), false);
}

}  // namespace vx
