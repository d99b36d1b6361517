#pragma once

#include <vector>

#include "core/data/TextKey.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "shop/purchase/ShopProductNames.h"

namespace vx {

class Image;
class Label;
class Sprite;

/// An offer inside a popup whose pack changes from day to day or from showing to showing: it fills the popup's name,
/// picture and prices for pack `eventID`.
class GameEventData : public Component {
public:
    static constexpr int PACKS = 6;

    Ref<Label> eventNameText;
    Ref<Image> eventIcon;
    /// The full price is struck through by the layout.
    Ref<Label> originPriceText;
    Ref<Label> salePricetext;
    std::vector<TextKey> eventNames;
    std::vector<Asset<Sprite>> eventSprites;
    std::vector<ShopProductNames> originPriceKeys;
    std::vector<ShopProductNames> salePriceKeys;

    int EventID() const { return _eventID; }
    void SetEventID(int id) { _eventID = id; }
    /// Whether `id` names one of the packs.
    static bool IsPack(int id) { return id >= 0 && id < PACKS; }
    /// The product that the popup sells now.
    ShopProductNames SaleProduct() const { return salePriceKeys.at(static_cast<std::size_t>(_eventID)); }

    virtual void ChangeEventName(const std::string& newName) = 0;
    virtual void ChangeEventImage(const Asset<Sprite>& newImg) = 0;
    virtual void ChangeEventPrice(ShopProductNames origin, ShopProductNames sale) = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

protected:
    /// Shows pack `eventID`.
    void ShowPack();

private:
    int _eventID = 0;
};

}  // namespace vx
