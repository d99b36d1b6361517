/*
 * On enabling, asks the store for the localized price of iapKey and writes it into tmpTxt, which
 * is looked up on the same object if none was assigned.
 */
#include "shop/purchase/IAPPriceText.h"

#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "platform/services/Services.h"
#include "platform/services/Store.h"
#include "shop/purchase/ShopProductNames.h"

namespace vx {

VX_REGISTER(IAPPriceText);

void IAPPriceText::Describe(Fields& f) {
    f.Add("iapKey", iapKey);
    f.Add("tmpTxt", tmpTxt);
}

void IAPPriceText::Validate() const {
    // An empty key passes; a misspelt one is reported.
    Expect(iapKey.empty() || ParseEnum<ShopProductNames>(iapKey), "there is no product \"{}\"", iapKey);
}

void IAPPriceText::OnEnable() {
    if (!tmpTxt) tmpTxt = GetObject().Require<Label>();
    tmpTxt->SetText(Services::Get().GetStore().LocalizedPrice(iapKey));
}

}  // namespace vx
