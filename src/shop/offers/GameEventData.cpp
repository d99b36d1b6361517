/*
 * Holds the parts that offers with changing packs share: parallel lists indexed by the pack's
 * number, their size check and the filling of the popup through the derived class's Change
 * methods.
 */
#include "shop/offers/GameEventData.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

void GameEventData::Describe(Fields& f) {
    f.Add("eventNameText", eventNameText);
    f.Add("eventIcon", eventIcon);
    f.Add("originPriceText", originPriceText);
    f.Add("salePricetext", salePricetext);
    f.Add("eventNames", eventNames);
    f.Add("eventSprites", eventSprites);
    f.Add("originPriceKeys", originPriceKeys);
    f.Add("salePriceKeys", salePriceKeys);
}

void GameEventData::Validate() const {
    Expect(eventNames.size() == PACKS && eventSprites.size() == PACKS && originPriceKeys.size() == PACKS &&
               salePriceKeys.size() == PACKS,
           "an event offer needs {} names, pictures, full prices and sale prices", PACKS);
}

void GameEventData::ShowPack() {
    // These lookups are unchecked, so the number must satisfy IsPack and the lists must have the
    // sizes Validate asks for.
    const auto i = static_cast<std::size_t>(_eventID);
    ChangeEventImage(eventSprites[i]);
    ChangeEventName(eventNames[i].Text());
    ChangeEventPrice(originPriceKeys[i], salePriceKeys[i]);
}

}  // namespace vx
