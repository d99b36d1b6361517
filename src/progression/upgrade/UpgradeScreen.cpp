/*
 * Runs two tabs over one screen: the owned creatures and the species catalogue. The active toggle
 * is the only record of which tab is open, and loading, counting and filling cells all read it. A
 * load filters and orders a cached vector, then has the recycling list ask for its cells again.
 * Choosing a card hides the owned list and hands the creature's save record to the detail panel,
 * while the selected index lets the arrows walk the same cached order.
 */
#include "progression/upgrade/UpgradeScreen.h"

#include <algorithm>

#include "base/Format.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "progression/catalogue/BagVazuzeCardPanel.h"
#include "progression/catalogue/BagVazuzeDexPanel.h"
#include "progression/upgrade/UpgradeMonsterCard.h"
#include "progression/upgrade/UpgradeMonsterPanel.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float FILTER_DIM = 0.6f;
// Image 0 stands for no filter, so element n lights image n + 1.
constexpr int ALL_FILTER = 0;

VX_REGISTER(UpgradeScreen);

void UpgradeScreen::Describe(Fields& f) {
    f.Require("typeImages", typeImages);
    f.Require("vornixPanel", vornixPanel);
    f.Require("vornidexPanel", vornidexPanel);
    f.Require("quantityTxt", quantityTxt);
    f.Require("monsterList", monsterList);
    f.Require("vornixView", vornixView);
    f.Require("vornidexView", vornidexView);
    f.Require("toggleVornix", toggleVornix);
    f.Require("toggleVornidex", toggleVornidex);
    f.Require("vornixBtn", vornixBtn);
    f.Require("vornidexBtn", vornidexBtn);
    f.Require("notifyVornidex", notifyVornidex);
    f.Operation("OnClick_Vornix", this, &UpgradeScreen::OnClick_Vornix);
    f.Operation("OnClick_Vornidex", this, &UpgradeScreen::OnClick_Vornidex);
    f.Operation("OnClick_LoadAll", this, &UpgradeScreen::OnClick_LoadAll);
    f.Operation("OnClick_LoadTypeCards", this, &UpgradeScreen::OnClick_LoadTypeCards);
    f.Operation("OnClick_SelectRight", this, &UpgradeScreen::OnClick_SelectRight);
    f.Operation("OnClick_SelectLeft", this, &UpgradeScreen::OnClick_SelectLeft);
    f.Operation("OnClick_ReturnVornix", this, &UpgradeScreen::OnClick_ReturnVornix);
    f.Operation("OnClick_ReturnVornidex", this, &UpgradeScreen::OnClick_ReturnVornidex);
}

// The screen opens on the owned creatures each time, whichever tab was left open.
void UpgradeScreen::OnEnable() {
    BaseScreen::OnEnable();
    SelectVornixTab();
    notifyVornidex->SetActive(OtherData().notifyMonsterDex);
}

// The scene may already be gone when the screen closes, hence the checks. Both views are ended,
// since either may have been running.
void UpgradeScreen::OnDisable() {
    BaseScreen::OnDisable();
    const auto scene = GameplaySceneManager::Instance();
    if (!scene || !scene->characterView) return;
    scene->characterView->EndViewMonster();
    scene->characterView->EndViewEgg();
}

bool UpgradeScreen::IsVornixTab() const {
    return toggleVornix->IsActive();
}

// A tap on the open tab does nothing, so it keeps its filter and list as they are.
void UpgradeScreen::OnClick_Vornix() {
    if (!IsVornixTab()) SelectVornixTab();
}

void UpgradeScreen::OnClick_Vornidex() {
    if (IsVornixTab()) SelectVornidexTab();
}

// The toggles must be switched before OnClick_LoadAll, because LoadTab asks IsVornixTab which list
// to fill. Both detail panels are closed as well, which makes this the way back from a creature
// too.
void UpgradeScreen::SelectVornixTab() {
    // The counter's plate goes with it.
    quantityTxt->GetObject().Parent()->SetActive(false);
    vornixView->SetActive(true);
    vornidexView->SetActive(false);
    monsterList->SetActive(true);
    toggleVornix->SetActive(true);
    toggleVornidex->SetActive(false);
    vornixPanel->SetActive(false);
    vornidexPanel->SetActive(false);
    OnClick_LoadAll();
    if (const auto gui = GuiManager::Instance()) gui->ResumeBottomMenu();
}

// Opening the catalogue counts as having seen its news: the flag in the save is cleared along with
// the badge, so OnEnable does not light it again until something sets it.
void UpgradeScreen::SelectVornidexTab() {
    OtherData().notifyMonsterDex = false;
    notifyVornidex->SetActive(false);
    quantityTxt->GetObject().Parent()->SetActive(true);
    vornidexView->SetActive(true);
    vornixView->SetActive(false);
    monsterList->SetActive(true);
    toggleVornidex->SetActive(true);
    toggleVornix->SetActive(false);
    vornixPanel->SetActive(false);
    vornidexPanel->SetActive(false);
    OnClick_LoadAll();
    UpdateQuantity();
    if (const auto gui = GuiManager::Instance()) gui->ResumeBottomMenu();
}

// A species has three stages to record, so 7 stages over 20 species read "7/60".
std::string UpgradeScreen::QuantityText(int recordedStages, int speciesCount) {
    return Format("{0}/{1}", recordedStages, 3 * speciesCount);
}

// Sums the stages recorded for each species entry, not the entries: one species with two stages
// adds 2. The active filter does not change the count.
void UpgradeScreen::UpdateQuantity() {
    int recorded = 0;
    for (const auto& entry : BagData().monsterDex) recorded += static_cast<int>(entry->levels.size());
    quantityTxt->SetText(
        QuantityText(recorded, static_cast<int>(DataConfigManager::Instance()->MonsterRawDatas().size())));
}

void UpgradeScreen::ShowFilter(int lit) {
    for (int i = 0; i < std::ssize(typeImages); ++i) typeImages[i]->SetColor({1, 1, 1, i == lit ? 1 : FILTER_DIM});
}

void UpgradeScreen::OnClick_LoadAll() {
    LoadTab(std::nullopt);
    ShowFilter(ALL_FILTER);
}

void UpgradeScreen::OnClick_LoadTypeCards(int type) {
    LoadTab(type);
    ShowFilter(type + 1);
}

// The starter leads only while it is below its first evolution level. If that level is 10, a
// starter at 8 stands before another species at 2; at 10 it is sorted by level like the rest. The
// sort is stable, so creatures of equal level keep the order they had in the save.
void UpgradeScreen::SortVornixView(std::vector<std::shared_ptr<UserMonsterDataRuntime>>& monsters, int starterSpecies) {
    const auto rank = [starterSpecies](const UserMonsterDataRuntime& monster) {
        return monster.id == starterSpecies && monster.level < monster.EvoLevel1() ? 0 : 1;
    };
    std::stable_sort(monsters.begin(), monsters.end(), [&rank](const auto& a, const auto& b) {
        const int rankA = rank(*a);
        const int rankB = rank(*b);
        if (rankA != rankB) return rankA < rankB;
        return a->level < b->level;
    });
}

// No type means every element. The optional is needed because 0 is itself an element's index.
void UpgradeScreen::LoadTab(std::optional<int> type) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    if (IsVornixTab()) {
        // The cache shares the save's records, so a level gained in the panel is seen here at
        // once, but the order stays as it was until the next load.
        _listCachedVornixDatas.clear();
        for (const auto& monster : UserData().unlockedMonsters) {
            if (!type || tables.GetMonsterType(monster->id) == *type) _listCachedVornixDatas.push_back(monster);
        }
        SortVornixView(_listCachedVornixDatas, UserData().firstMonsterFollow);
        ResetList(*vornixView);
        return;
    }
    _listCachedVornidexDatas.clear();
    for (const MonsterDataConfig& species : tables.MonsterRawDatas()) {
        // These are pointers to the table's own rows, valid only while those rows stay in place.
        if (!type || species.ElementIndex() == *type) _listCachedVornidexDatas.push_back(&species);
    }
    const UserBagDataRuntime& bag = BagData();
    // Species already recorded move to the front, and both groups keep the table's order.
    std::stable_partition(_listCachedVornidexDatas.begin(), _listCachedVornidexDatas.end(),
                          [&bag](const MonsterDataConfig* species) { return bag.HasMonsterDex(species->id); });
    ResetList(*vornidexView);
}

// The first load of a list gives it this screen as its source; later loads only make it read the
// new contents. The cached vector must be filled before this, as GetItemCount and SetCell answer
// from it.
void UpgradeScreen::ResetList(RecyclingList& list) {
    if (list.HasSource()) {
        list.Reload();
    } else {
        list.Initialize(*this);
    }
}

int UpgradeScreen::GetItemCount() {
    if (IsVornixTab()) return static_cast<int>(_listCachedVornixDatas.size());
    // The catalogue shows one cell for each stage, three in a row for a species.
    return 3 * static_cast<int>(_listCachedVornidexDatas.size());
}

void UpgradeScreen::SetCell(Object& cell, int index) {
    if (IsVornixTab()) {
        cell.Require<UpgradeMonsterCard>().Init(index, _listCachedVornixDatas.at(index),
                                                Guard([this](int selected) { SelectMonster(selected); }));
        return;
    }
    // Cells 0 to 2 belong to the first species and 3 to 5 to the second, so cell 7 shows the
    // species at 7 / 3 = 2. The full index goes along with the species id.
    cell.Require<BagVazuzeCardPanel>().Init(index, _listCachedVornidexDatas.at(index / 3)->id,
                                            Guard([this](int id, int level) { ShowVornidexDetail(id, level); }));
}

// The cell's own component decides what is refreshed, not the open tab; a cell with neither card
// is left alone.
void UpgradeScreen::RefreshCell(Object& cell) {
    if (auto* card = cell.Get<UpgradeMonsterCard>()) return card->Refresh();
    if (auto* card = cell.Get<BagVazuzeCardPanel>()) card->Refresh();
}

// Opens the detail panel for a position in the cached list; an index outside it changes nothing.
// Without a gameplay scene the panel still opens, just with no creature staged behind it.
void UpgradeScreen::SelectMonster(int index) {
    if (index < 0 || index >= std::ssize(_listCachedVornixDatas)) return;
    if (const auto gui = GuiManager::Instance()) gui->TempDisableBottomMenu();
    _selectedVornixIndex = index;
    monsterList->SetActive(false);
    const UserMonsterDataRuntime& entry = *_listCachedVornixDatas[index];
    if (const auto scene = GameplaySceneManager::Instance()) {
        scene->characterView->StartViewMonster(entry.id, entry.level, false);
    }
    vornixPanel->SetActive(true);
    vornidexPanel->SetActive(false);
    // The record is looked up again in the save by its unique id, since several owned creatures
    // can share a species id.
    vornixPanel->Init(UserData().GetUnlockedMonter(entry.uniqueID));
}

// Wraps at the end: with 5 creatures, index 4 leads to 5 % 5 = 0. The empty check also keeps the
// remainder from dividing by zero.
void UpgradeScreen::OnClick_SelectRight() {
    if (_listCachedVornixDatas.empty()) return;
    SelectMonster(static_cast<int>((_selectedVornixIndex + 1) % std::ssize(_listCachedVornixDatas)));
}

void UpgradeScreen::OnClick_SelectLeft() {
    if (_listCachedVornixDatas.empty()) return;
    const int count = static_cast<int>(_listCachedVornixDatas.size());
    // Adding the count first keeps the left side from going negative: from 0 of 5 it is 4 % 5 = 4,
    // the last one.
    SelectMonster((_selectedVornixIndex + count - 1) % count);
}

// The list is not loaded again here, so the index still means the same creature, and its current
// level picks the form to show. The check also covers an empty list, where index 0 is already out
// of range.
void UpgradeScreen::ReturnUpgradePanel() {
    if (_selectedVornixIndex >= std::ssize(_listCachedVornixDatas)) return;
    const UserMonsterDataRuntime& entry = *_listCachedVornixDatas[_selectedVornixIndex];
    if (const auto scene = GameplaySceneManager::Instance()) {
        scene->characterView->StartViewMonster(entry.id, entry.level, false);
    }
    vornixPanel->Init(UserData().GetUnlockedMonter(entry.uniqueID));
}

void UpgradeScreen::ShowVornidexDetail(int id, int level) {
    if (const auto gui = GuiManager::Instance()) gui->TempDisableBottomMenu();
    vornidexPanel->SetActive(true);
    vornidexPanel->Init(id, level);
}

// Going back reloads the tab, so levels gained in the panel put the creature in its new place; the
// element filter falls back to all.
void UpgradeScreen::OnClick_ReturnVornix() {
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->EndViewMonster();
    SelectVornixTab();
}

void UpgradeScreen::OnClick_ReturnVornidex() {
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->EndViewMonster();
    SelectVornidexTab();
}

// Null when the list is empty or no cell for the first item exists yet. The tutorials below rely
// on this: a button that is there means the cached list has a front.
Button* UpgradeScreen::FirstCardButton() const {
    if (_listCachedVornixDatas.empty()) return nullptr;
    Object* cell = vornixView->CellOf(0);
    return cell ? cell->Require<UpgradeMonsterCard>().button.Get() : nullptr;
}

void UpgradeScreen::ShowTutUpgrade(Action onClickUpgrade) {
    Button* first = FirstCardButton();
    const auto gui = GuiManager::Instance();
    // The action still runs when there is nothing to point at, so whoever waits for it is not left
    // hanging.
    if (!first || !gui || !_listCachedVornixDatas.front()->CanUpgrade()) return Call(onClickUpgrade);
    gui->tutBase->Show(*first, Guard([this, onClickUpgrade = std::move(onClickUpgrade)] {
        vornixPanel->ShowTutUpgrade(onClickUpgrade);
    }));
}

void UpgradeScreen::ShowTutEvol() {
    Button* first = FirstCardButton();
    const auto gui = GuiManager::Instance();
    if (!first || !gui) return;
    const UserMonsterDataRuntime& monster = *_listCachedVornixDatas.front();
    // A creature at its gate is welcome here as well as one that can be fed; ShowTutUpgrade asks
    // only for the latter.
    if (!monster.CanUpgrade() && !monster.CanEvo()) return;
    gui->tutBase->Show(*first, Guard([this] { vornixPanel->ShowTutEvo(); }));
}

}  // namespace vx
