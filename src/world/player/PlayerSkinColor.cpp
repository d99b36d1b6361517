/*
 * Swaps the face and body materials of a character model to match a skin colour id. It applies the
 * saved colour on creation, and UpdateSkin can be called again later for another one.
 */
#include "world/player/PlayerSkinColor.h"

#include "core/data/AssetsSO.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"

namespace vx {

VX_REGISTER(PlayerSkinColor);

void PlayerSkinColor::Describe(Fields& f) {
    f.Add("isMale", isMale);
}

// UpdateSkin addresses the two slots by name, so a model without them is reported here.
void PlayerSkinColor::Validate() const {
    const std::vector<std::string>& slots = GetObject().Require<ModelRenderer>().model->slots;
    for (const char* slot : {"face", "body"})
        Expect(std::ranges::count(slots, slot) > 0, "its model has no slot '{}'", slot);
}

void PlayerSkinColor::OnCreate() {
    // Tools show bodies without a saved game.
    if (DataRuntimeManager::Instance()) UpdateSkin(UserData().currentColorID);
}

void PlayerSkinColor::UpdateSkin(int id) {
    const SkinColorAsset& skin = AssetsSO::Instance()->GetSkinAsset(id);
    auto& mesh = GetObject().Require<ModelRenderer>();
    // Other slots of the model keep their materials.
    mesh.SetMaterial("face", isMale ? skin.maleFace : skin.femaleFace);
    mesh.SetMaterial("body", isMale ? skin.maleBody : skin.femaleBody);
}

}  // namespace vx
