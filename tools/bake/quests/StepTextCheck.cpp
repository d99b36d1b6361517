#include "bake/Rule.h"
#include "core/data/TextKey.h"
#include "core/services/LocalizationData.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx::bake {
namespace {

/// The game's quests live in quests/; they are the ones the journal shows, so each step's line needs a text that every
/// language translates, whose English is the step's line as written.
void CheckStepTexts(const std::string& id) {
    if (!id.starts_with("quests/")) return;
    const auto* quest = dynamic_cast<const QuestItemDataAssetSO*>(Asset<DataAsset>(id).Get());
    if (!quest) return;
    for (int step = 0; step < quest->TotalStep(); ++step) {
        const std::string key = QuestItemDataAssetSO::StepTextKey(quest->questID, step);
        At(fmt::format("step {}", step), [&] {
            ExpectText(key);
            const std::string& line = quest->questStepDataConfigs[step].questStepInfo;
            const std::string& english = Asset<LocalizationData>(LocalizationData::IdOf(key))->en;
            Expect(english == line, "the text {} reads \"{}\" where the step reads \"{}\"", key, english, line);
        });
    }
}

const bool registered = AddCheck({".asset", CheckStepTexts});

}  // namespace
}  // namespace vx::bake
