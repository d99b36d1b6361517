/*
 * Builds the card grid anew when the screen is enabled and opens the page of the first recorded
 * card. SelectVazuzeDexPanel returns the old cards to the pool before it spawns new ones, and
 * vazuzeCards holds the spawned ones, padding included, so that the next rebuild can return them.
 * The selection is dropped when the screen is disabled, which lets the next build choose again.
 */
#include "progression/catalogue/VazuzeDexScreen.h"

#include <algorithm>

#include "core/data/DataConfigManager.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "progression/catalogue/BagVazuzeCardPanel.h"
#include "progression/catalogue/BagVazuzeDexPanel.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(VazuzeDexScreen);

void VazuzeDexScreen::Describe(Fields& f) {
    f.Require("vazuzedexPanel", vazuzedexPanel);
    f.Require("content", content);
    f.Require("vazuzeCardPrefab", vazuzeCardPrefab);
    f.Operation("OnClick_Back", this, &VazuzeDexScreen::OnClick_Back);
}

int VazuzeDexScreen::PaddedCount(int count) {
    // The division rounds down, then one row is added: 6 cells give 8 and are raised to 12, 15
    // give 16, and 12, already whole rows, give 16.
    return std::max(MIN_CARDS, count / ROW * ROW + ROW);
}

void VazuzeDexScreen::OnEnable() {
    SelectVazuzeDexPanel();
}

void VazuzeDexScreen::OnDisable() {
    if (vazuzeSelected) vazuzeSelected->Unselect();
    vazuzeSelected = {};
}

void VazuzeDexScreen::SelectVazuzeDexPanel() {
    ClearAllCard();
    LoadVazuzeCards();
}

void VazuzeDexScreen::ClearAllCard() {
    for (const Ref<BagVazuzeCardPanel>& card : vazuzeCards) {
        if (card) Pool::Despawn(card->GetObject());
    }
    // Without this the next rebuild would despawn the same cards a second time.
    vazuzeCards.clear();
}

void VazuzeDexScreen::LoadVazuzeCards() {
    const std::vector<MonsterDataConfig>& species = DataConfigManager::Instance()->MonsterRawDatas();
    const int cells = 3 * static_cast<int>(species.size());
    for (int i = 0; i < std::ssize(species); ++i) {
        for (int stage = 0; stage < 3; ++stage) {
            BagVazuzeCardPanel& card = Pool::Spawn(vazuzeCardPrefab, content.Get());
            card.Init(3 * i + stage, species[i].id, {});
            vazuzeCards.emplace_back(&card);
            // Init must come first, since SelectVazuze reads the id and blur it sets. A blurred
            // card leaves the selection empty, so the next card is tried until one is recorded; if
            // none is, the page is not filled.
            if (!vazuzeSelected) SelectVazuze(card);
        }
    }
    for (int padding = cells; padding < PaddedCount(cells); ++padding) {
        BagVazuzeCardPanel& card = Pool::Spawn(vazuzeCardPrefab, content.Get());
        card.Init(BagCardCommonPanel::EMPTY, BagCardCommonPanel::EMPTY, {});
        vazuzeCards.emplace_back(&card);
    }
}

void VazuzeDexScreen::SelectVazuze(BagVazuzeCardPanel& card) {
    if (vazuzeSelected) vazuzeSelected->Unselect();
    vazuzeSelected = {};
    // The old selection is already gone here, so choosing a padding or blurred card leaves nothing
    // selected, while the page keeps its last contents.
    if (card.id < 0 || card.blur) return;
    vazuzeSelected = &card;
    card.Select();
    vazuzedexPanel->Init(card.MonsterID, card.MonsterLevel());
}

void VazuzeDexScreen::OnClick_Back() {
    if (const auto gui = GuiManager::Instance()) gui->ShowHomeScreen();
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtnClose();
}

}  // namespace vx
