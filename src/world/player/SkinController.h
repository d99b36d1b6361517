#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

/// Dresses a body made of separate pieces in the saved hat and outfit.
class SkinController : public Component {
public:
    /// A piece worn for one equipment id.
    struct Item {
        int id = 0;
        Ref<Object> obj;

        void Describe(Fields& f);
    };

    std::vector<Item> hairs;
    std::vector<Item> cloths;
    /// Worn whatever the outfit: nothing hides them.
    std::vector<Item> shoes;

    void Describe(Fields& f) override;

    /// Hides every hair and every cloth.
    void DisableAll();
    /// Shows the first hair of the worn hat and the first cloth of the worn outfit.
    void Show();
};

}  // namespace vx
