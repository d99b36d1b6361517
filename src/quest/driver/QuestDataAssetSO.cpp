/*
 * Holds the ordered list of main quests and looks them up by index, which serves as the quest id.
 */
#include "quest/driver/QuestDataAssetSO.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx {

VX_REGISTER(QuestDataAssetSO);

void QuestDataAssetSO::Describe(Fields& f) {
    f.Add("mainQuestColor", mainQuestColor);
    f.Add("mainQuests", mainQuests);
}

void QuestDataAssetSO::Validate() const {
    // Checks each entry, since GetMainQuest returns null for an empty one just as for an id out of
    // range.
    for (int id = 0; id < TotalMainQuest(); ++id)
        Expect(static_cast<bool>(mainQuests[id]), "main quest {} is not named", id);
}

const QuestItemDataAssetSO* QuestDataAssetSO::GetMainQuest(int questId) const {
    if (questId < 0 || questId >= TotalMainQuest()) return nullptr;
    return mainQuests[questId].Get();
}

}  // namespace vx
