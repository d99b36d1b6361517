#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
struct UserMonsterDataRuntime;

/// A cell of the owned-creature list: the creature's picture, level, stage and element, and a dot when it can be
/// levelled up or evolved with what the player holds.
class UpgradeMonsterCard : public Component {
public:
    static constexpr int LEGEND_BADGE = 3;

    Ref<Image> card;
    Ref<Label> levelTxt;
    Ref<Image> icon;
    std::vector<Ref<Image>> levelIcon;
    Ref<Image> genIcon;
    Ref<Object> upgradeNotify;
    Ref<Object> followingIcon;
    Ref<Button> button;
    int CellId = -1;
    std::shared_ptr<UserMonsterDataRuntime> Data;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(int id, std::shared_ptr<UserMonsterDataRuntime> data, std::function<void(int)> onClick);
    void Refresh();
    void OnClick();

    /// Whether the dot shows: the creature can evolve, or be fed, now. Food is what is compared even for a level paid
    /// in coins.
    static bool CanServe(const UserMonsterDataRuntime& monster, int food, int coin, int diamond);

private:
    std::function<void(int)> _onClick;
};

}  // namespace vx
