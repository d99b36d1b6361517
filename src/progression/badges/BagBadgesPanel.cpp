/*
 * Shows a badge on the character view's stage and puts that view's texture on the panel. The
 * texture is attached while the panel is enabled; disabling it lets the texture go and ends the
 * badge view.
 */
#include "progression/badges/BagBadgesPanel.h"

#include "core/data/AssetsSO.h"
#include "core/data/BadgeAssetSO.h"
#include "core/data/ViewAssetSO.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(BagBadgesPanel);

void BagBadgesPanel::Describe(Fields& f) {
    f.Require("rawImage", rawImage);
    f.Require("nameTxt", nameTxt);
}

void BagBadgesPanel::Init(int id) {
    // An id without a badge changes neither the stage nor the name.
    if (!AssetsSO::Instance()->IsBadgesAsset(id)) return;
    // The gameplay scene may be absent; the name is still set then.
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->StartViewBadges(id);
    nameTxt->SetText(AssetsSO::Instance()->GetBadgesAsset(id).name.Text());
}

void BagBadgesPanel::OnEnable() {
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
}

void BagBadgesPanel::OnDisable() {
    rawImage->texture = {};
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->EndViewBadges();
}

}  // namespace vx
