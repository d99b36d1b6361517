/*
 * Keeps the elements this one beats and looks others up in that list. The relation is one-way: A
 * listing B does not make B list A.
 */
#include "minigames/race/ElementalSO.h"

#include <algorithm>

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ElementalSO);

void ElementalSO::Describe(Fields& f) {
    f.Add("elementalSprite", elementalSprite);
    f.Add("defeatElementList", defeatElementList);
}

bool ElementalSO::IsDefeatElement(const ElementalSO* other) const {
    // The null test comes first, as an unset list entry could otherwise match a null element.
    return other && std::ranges::any_of(defeatElementList,
                                        [other](const Asset<ElementalSO>& element) { return element.Get() == other; });
}

}  // namespace vx
