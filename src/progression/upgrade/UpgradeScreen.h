#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/RecyclingList.h"
#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

class BagVazuzeDexPanel;
class Button;
class Image;
class Label;
class UpgradeMonsterPanel;
struct MonsterDataConfig;
struct UserMonsterDataRuntime;

/// The player's creatures, to be fed, evolved and made the follower, and beside them the catalogue of every species
/// and stage. A row of element filters narrows either tab; both lists recycle a screenful of cells.
class UpgradeScreen : public BaseScreen, public ListSource {
public:
    /// The all-elements filter, then one for each element by its index.
    std::vector<Ref<Image>> typeImages;
    Ref<UpgradeMonsterPanel> vornixPanel;
    Ref<BagVazuzeDexPanel> vornidexPanel;
    Ref<Label> quantityTxt;
    Ref<Object> monsterList;
    Ref<RecyclingList> vornixView;
    Ref<RecyclingList> vornidexView;
    /// Exactly one is active, and it tells the tab.
    Ref<Object> toggleVornix;
    Ref<Object> toggleVornidex;
    Ref<Button> vornixBtn;
    Ref<Button> vornidexBtn;
    Ref<Object> notifyVornidex;

    void Describe(Fields& f) override;
    void Init(const ScreenAsset& screenAsset) override { BaseScreen::Init(screenAsset); }

    void OnClick_Vornix();
    void OnClick_Vornidex();
    void OnClick_LoadAll();
    void OnClick_LoadTypeCards(int type);
    void SelectMonster(int index);
    void OnClick_SelectRight();
    void OnClick_SelectLeft();
    /// After an evolution's reveal: the selected creature again, in its new form.
    void ReturnUpgradePanel();
    void ShowVornidexDetail(int id, int level);
    void OnClick_ReturnVornix();
    void OnClick_ReturnVornidex();
    /// Points at the first creature and then at its feed button. Without one that can grow, the action runs at once.
    void ShowTutUpgrade(Action onClickUpgrade);
    /// Points at the first creature and then leads it to its gate and through it.
    void ShowTutEvol();

    int GetItemCount() override;
    void SetCell(Object& cell, int index) override;
    void RefreshCell(Object& cell) override;

    bool IsVornixTab() const;
    const std::vector<std::shared_ptr<UserMonsterDataRuntime>>& ListedMonsters() const {
        return _listCachedVornixDatas;
    }
    int SelectedIndex() const { return _selectedVornixIndex; }
    /// The counter: recorded stages out of three for each species.
    static std::string QuantityText(int recordedStages, int speciesCount);
    /// The owned creatures in the list's order: an unevolved starter first, then from the lowest level up.
    static void SortVornixView(std::vector<std::shared_ptr<UserMonsterDataRuntime>>& monsters, int starterSpecies);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectVornixTab();
    void SelectVornidexTab();
    void LoadTab(std::optional<int> type);
    void ShowFilter(int lit);
    void ResetList(RecyclingList& list);
    void UpdateQuantity();
    /// The card that shows the first creature, when there is one.
    Button* FirstCardButton() const;

    std::vector<std::shared_ptr<UserMonsterDataRuntime>> _listCachedVornixDatas;
    std::vector<const MonsterDataConfig*> _listCachedVornidexDatas;
    int _selectedVornixIndex = 0;
};

}  // namespace vx
