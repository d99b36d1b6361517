#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

/// One pooled fly-out. When it becomes active it hops aside, rises and returns to the pool.
class ReceiveItemPool : public Component {
public:
    /// What moves.
    Ref<Object> root;
    Ref<Image> itemIcon;
    Ref<Label> itemName;
    int itemID = 0;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
};

}  // namespace vx
