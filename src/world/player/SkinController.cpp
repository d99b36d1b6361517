/*
 * Hides every hair and cloth object, then switches on the one in each list whose id matches the
 * saved hat or skin; shoes are described as data but never toggled.
 */
#include "world/player/SkinController.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

// Only the first of several equal ids is shown, and an id that no item has leaves that list
// hidden.
void ShowFirst(const std::vector<SkinController::Item>& items, int id) {
    const auto worn = std::ranges::find(items, id, &SkinController::Item::id);
    if (worn != items.end()) worn->obj->SetActive(true);
}

}  // namespace

VX_REGISTER(SkinController);

void SkinController::Item::Describe(Fields& f) {
    f.Add("id", id);
    f.Require("obj", obj);
}

void SkinController::Describe(Fields& f) {
    f.Add("hairs", hairs);
    f.Add("cloths", cloths);
    f.Add("shoes", shoes);
}

void SkinController::DisableAll() {
    for (const std::vector<Item>* items : {&hairs, &cloths})
        for (const Item& item : *items) item.obj->SetActive(false);
}

void SkinController::Show() {
    DisableAll();
    ShowFirst(hairs, UserData().currentHatID);
    ShowFirst(cloths, UserData().currentSkinID);
}

}  // namespace vx
