#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class Sprite;

/// One reward of a gift box. Its first child is a highlight for the precious ones.
class GiftBoxItem : public Component {
public:
    /// The ids of the currencies in a box's table. From 0 up, ids are items.
    static constexpr int FOOD = -1;
    static constexpr int COIN = -2;
    static constexpr int DIAMOND = -3;

    Asset<Sprite> iconGold;
    Asset<Sprite> iconDiamond;
    Ref<Image> itemImage;
    Ref<Label> valueText;

    void Describe(Fields& f) override;

    /// Shows the reward and grants it.
    void Init(int itemID, int value);
    void Jump(const Vec3& startPos, const Vec3& endPos, Action callback = {});

private:
    void OnDisable() override { Highlight(false); }
    void Highlight(bool isOn) { GetObject().Child(0).SetActive(isOn); }
    void Show(const Asset<Sprite>& icon, float size, bool isPrecious);
};

}  // namespace vx
