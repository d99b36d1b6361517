/*
 * Presents one landing reward and pays it at most once. Init stores the reward, reopens the claim
 * and picks icon and text by id. Payment comes either from the claim button, which also closes the
 * popup and passes on the callback, or from MonopolyGUI when it leaves the popup; both go through
 * the same flag.
 */
#include "minigames/diceboard/MonopolyRewardPopup.h"

#include "core/data/AssetsSO.h"
#include "core/services/Util.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/diceboard/MonopolyBoard.h"
#include "ui/rewards/RewardLook.h"

namespace vx {

namespace {

constexpr float ICON_SIZE = 370;
constexpr float LARGE_ICON = 1.5f;

}  // namespace

VX_REGISTER(MonopolyRewardPopup);

void MonopolyRewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("iconImg", iconImg);
    f.Require("quantityTxt", quantityTxt);
    f.Operation("OnClick_ClaimReward", this, &MonopolyRewardPopup::OnClick_ClaimReward);
}

void MonopolyRewardPopup::Init(int id_, int quantity_, Action onAfterClose_) {
    id = id_;
    quantity = quantity_;
    onAfterClose = std::move(onAfterClose_);
    // The popup is reused, and Init overwrites id and quantity, so the previous reward has to be
    // settled before this point.
    _claimed = false;
    quantityTxt->SetText(fmt::format("x{}", quantity));
    iconImg->GetObject().SetLocalScale(1);
    const AssetsSO& assets = *AssetsSO::Instance();
    float scale = 1;
    switch (id) {
        case 100: iconImg->SetSprite(assets.GetFoodCurrencyAsset().icon); break;
        case 101: iconImg->SetSprite(assets.GetCoinCurrencyAsset().icon), scale = LARGE_ICON; break;
        case 102: iconImg->SetSprite(assets.GetDiamondCurrencyAsset().icon), scale = LARGE_ICON; break;
        case 103:
        case 104:
        case 105: {
            static constexpr const char* BOXES[]{"Normal box x{}", "Rare box x{}", "Legend box x{}"};
            // Ids 103, 104 and 105 become items 134, 135 and 136, and index the texts 0 to 2.
            iconImg->SetSprite(RewardLook::OfItem(134 + id - 103).icon);
            quantityTxt->SetText(fmt::format(fmt::runtime(BOXES[id - 103]), quantity));
            break;
        }
        case 106:
        case 107:
        case 108: {
            // Ids 106, 107 and 108 become items 70, 71 and 72.
            const RewardLook look = RewardLook::OfItem(70 + id - 106);
            iconImg->SetSprite(look.icon);
            quantityTxt->SetText(fmt::format("{} x{}", look.name, quantity));
            break;
        }
        case 109:
        case 110:
        case 111: {
            static constexpr const char* PIECES[]{"Fishing rod", "Bicycle", "Scooter"};
            iconImg->SetSprite(RewardLook::OfEquipment(id - 109).icon);
            // No amount is shown, as for equipment the quantity is minutes, with 0 meaning for
            // good.
            quantityTxt->SetText(PIECES[id - 109]);
            break;
        }
        default: {
            // The remaining ids name species, and quantity is a level counted from 0: a value of 4
            // reads as Lv.5.
            const RewardLook look = RewardLook::OfMonster(id, quantity);
            iconImg->SetSprite(look.icon);
            scale = LARGE_ICON;
            quantityTxt->SetText(fmt::format("{} - Lv.{}", look.name, quantity + 1));
            break;
        }
    }
    iconImg->GetObject().SetLocalScale(scale);
    Util::SetSize(*iconImg, ICON_SIZE);
}

void MonopolyRewardPopup::PayIfUnclaimed() {
    // Sets the flag before granting, so a repeated call returns without paying, whichever path it
    // comes by.
    if (std::exchange(_claimed, true)) return;
    MonopolyBoard::GrantBlockReward(id, quantity);
}

void MonopolyRewardPopup::OnClick_ClaimReward() {
    // Keeps a second press from closing the popup again and running the callback twice.
    if (_claimed) return;
    // Paid before closing, so when the callback returns to the main screen, ShowMainScreen finds
    // nothing left to pay.
    PayIfUnclaimed();
    Close({}, onAfterClose);
}

}  // namespace vx
