/*
 * Shows a quest's name, description and reward rows. Init can run again for another quest: reward
 * rows are kept in a cache and reused, and the cache only grows. The saved record passed to it is
 * not read.
 */
#include "quest/driver/QuestInfoPopup.h"

#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "quest/driver/QuestItemDataAssetSO.h"
#include "quest/driver/QuestRewardUI.h"

namespace vx {

VX_REGISTER(QuestInfoPopup);

void QuestInfoPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("questRewardUI", questRewardUI);
    f.Require("rewardItemHolder", rewardItemHolder);
    f.Require("questName", questName);
    f.Require("questDescription", questDescription);
    f.Operation("OnClick_Close", this, &QuestInfoPopup::OnClick_Close);
}

void QuestInfoPopup::Init(const QuestItemDataAssetSO& questDataSO, const QuestDataRuntime&) {
    questName->SetFont(FontHandler::GetFontAsset(true));
    questDescription->SetFont(FontHandler::GetFontAsset(true));
    questName->SetText(questDataSO.questName.Text());
    questDescription->SetText(questDataSO.questInfo.Text());
    // Hides all rows first, so that a quest with fewer rewards does not show leftovers of the one
    // before.
    for (const Ref<QuestRewardUI>& row : _listQuestItemRewardCache) row->SetActive(false);
    const auto& rewards = questDataSO.questItemRewardConfigs;
    // Makes only the missing rows: with 2 cached and 5 rewards it adds 3. A later quest with 1
    // reward adds none and shows just the first row.
    while (_listQuestItemRewardCache.size() < rewards.size()) {
        QuestRewardUI& row = questRewardUI.Instantiate(rewardItemHolder.Get());
        row.SetActive(false);
        _listQuestItemRewardCache.emplace_back(row);
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        _listQuestItemRewardCache[i]->SetActive(true);
        _listQuestItemRewardCache[i]->Init(rewards[i]);
    }
}

void QuestInfoPopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    Close();
}

}  // namespace vx
