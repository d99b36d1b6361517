#pragma once

#include <functional>

#include "progression/badges/BagCardCommonPanel.h"

namespace vx {

/// A cell of the catalogue: one species at one stage, three cells to a species. It shows the stage once the player
/// has owned it, and nothing before.
class BagVazuzeCardPanel : public BagCardCommonPanel {
public:
    using ClickCard = std::function<void(int monsterID, int stage)>;

    Ref<Image> backgroundImg;
    int MonsterID = EMPTY;

    void Describe(Fields& f) override;

    /// `cell` is the species' place times three plus the stage; padding cells get EMPTY for both.
    void Init(int cell, int monsterID, ClickCard onClickCard);
    void Refresh();
    void OnClick_Select();
    int MonsterLevel() const { return id % 3; }

private:
    ClickCard _onClickCard;
};

}  // namespace vx
