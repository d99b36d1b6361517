#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Animator;

/// A gift box on the preview stage. It plays its opening and rolls its contents from a weighted table, in which each
/// of the first three entries is forced after a number of misses.
class GiftBoxController : public Component {
public:
    struct Item {
        /// A currency (see GiftBoxItem) or an item.
        int id = 0;
        int Amount = 0;
        /// Its weight, in percent.
        int StartRate = 0;
        /// Not read.
        int Min = 0;
        /// For the first three entries: the misses after which it is forced.
        int Max = 0;

        void Describe(Fields& f);
    };

    /// The rolls since each of the first three entries last came up.
    struct Data {
        int GoldCounter = 0;
        int DiamondCounter = 0;
        int BallCounter = 0;

        std::array<int*, 3> Counters() { return {&GoldCounter, &DiamondCounter, &BallCounter}; }
        void Describe(Fields& f);
    };

    using OnOpened = std::function<void(const std::vector<Item>&)>;

    /// Names its counters in the settings store. Boxes of one name share them.
    std::string nameid = "pack_0";
    /// Has a state "Open".
    Ref<Animator> animator;
    std::vector<Item> items;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Plays the opening and then calls back with `count` entries of the table.
    void OpenBox(int count, OnOpened callback);

private:
    std::string StoreKey() const { return "data_" + nameid; }
    void LoadCounters();
    Item Draw();
    int GetItemIndex();
    int Roll() const;

    Data _data;
};

}  // namespace vx
