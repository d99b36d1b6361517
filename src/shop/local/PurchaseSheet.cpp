/*
 * Presents one purchase at a time for the local store. Ask fills the sheet from the catalog and
 * the product and keeps the store's callback; the Answer operation hides the sheet and passes the
 * player's choice to that callback. The local services hold a plain pointer to this component
 * between OnCreate and OnDestroy.
 */
#include <utility>

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "platform/local/LocalServices.h"
#include "shop/purchase/StoreCatalog.h"

namespace vx {
namespace {

/// The sheet on which the local store asks the player to confirm a purchase.
class PurchaseSheet : public Component, private StorePresenter {
public:
    Asset<StoreCatalog> catalog;
    Ref<Object> sheet;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> price;
    Ref<Object> oneTimeTag;
    Ref<Label> debugLine;

    void Describe(Fields& f) override {
        f.Require("catalog", catalog);
        f.Require("sheet", sheet);
        f.Require("icon", icon);
        f.Require("title", title);
        f.Require("price", price);
        f.Require("oneTimeTag", oneTimeTag);
        f.Require("debugLine", debugLine);
        f.Operation("Answer", this, &PurchaseSheet::Answer);
    }

private:
    void OnCreate() override {
        LocalContext* local = FindLocalServices();
        // The first sheet to register stays the presenter; the matching check in OnDestroy keeps
        // another sheet from clearing its pointer.
        if (local && !local->storePresenter) local->storePresenter = this;
    }

    void OnDestroy() override {
        LocalContext* local = FindLocalServices();
        if (local && local->storePresenter == this) local->storePresenter = nullptr;
    }

    void Ask(const StoreProduct& product, const std::string& cost, std::function<void(bool)> answer) override {
        const StoreListing& listing = catalog->Listing(product.name);
        icon->SetSprite(listing.icon);
        title->SetText(listing.title);
        // The price comes from the caller, while the icon and title come from the catalog entry
        // for the product's name.
        price->SetText(cost);
        oneTimeTag->SetActive(product.isOneTime);
        sheet->SetActive(true);
        _answer = std::move(answer);
    }

    void ShowDebugLine(const std::string& line) override { debugLine->SetText(line); }

    void Answer(bool isConfirmed) {
        sheet->SetActive(false);
        // The member is emptied before the call, so a second press finds no callback, and the
        // callback itself may call Ask again.
        if (const auto answer = std::exchange(_answer, {})) answer(isConfirmed);
    }

    std::function<void(bool)> _answer;
};

VX_REGISTER(PurchaseSheet);

}  // namespace
}  // namespace vx
