#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"

namespace vx {

class QuestItemDataAssetSO;

/// The main story. A quest's place in the list is its id, and saves hold it: only ever append.
class QuestDataAssetSO : public DataAsset {
public:
    /// Only a part of the format.
    Color mainQuestColor = WHITE;
    std::vector<Asset<QuestItemDataAssetSO>> mainQuests;

    void Describe(Fields& f) override;
    void Validate() const override;

    int TotalMainQuest() const { return static_cast<int>(mainQuests.size()); }
    /// Null for an id that the story lacks.
    const QuestItemDataAssetSO* GetMainQuest(int questId) const;
};

}  // namespace vx
