/*
 * Fills a badge card from the registry and what the player holds, and passes taps to the callback
 * given in Init.
 */
#include "progression/badges/BagBadgesCardPanel.h"

#include "core/data/AssetsSO.h"
#include "core/data/BadgeAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BagBadgesCardPanel);

void BagBadgesCardPanel::Describe(Fields& f) {
    BagCardCommonPanel::Describe(f);
    f.Operation("OnClick_Select", this, &BagBadgesCardPanel::OnClick_Select);
}

void BagBadgesCardPanel::Init(int badgeID, std::function<void(BagBadgesCardPanel&)> onClick) {
    _onClick = std::move(onClick);
    id = badgeID;
    selected->SetActive(false);
    if (id < 0 || !AssetsSO::Instance()->IsBadgesAsset(id)) {
        // Any id without a badge becomes EMPTY, so IsLive is false and the padding takes no taps.
        id = EMPTY;
        card->SetActive(false);
        return;
    }
    card->SetActive(true);
    // Must be set before Load, which reads it to choose the icon's colour.
    blur = !BagData().HasBadges(id);
    const BadgesAsset& badge = AssetsSO::Instance()->GetBadgesAsset(id);
    Load(badge.icon, blur ? "???" : badge.name.Text());
}

void BagBadgesCardPanel::OnClick_Select() {
    if (IsLive() && _onClick) _onClick(*this);
}

}  // namespace vx
