/*
 * Fades a list of rewards in, and out again when the player continues. Show fills the rows and
 * lets the group take input only once the fade has ended. OnClick_Coutinue runs the callback and
 * then Close, which switches the object off after its own fade.
 */
#include "ui/rewards/CollectRewardPopup.h"

#include "core/services/AudioManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "ui/WorldCover.h"
#include "ui/rewards/CollectRewardItem.h"

namespace vx {

constexpr float FADE_SECONDS = 0.3f;

VX_REGISTER(CollectRewardPopup);

void CollectRewardPopup::Describe(Fields& f) {
    f.Require("groupReward", groupReward);
    f.Require("items", items);
    f.Operation("OnClick_Coutinue", this, &CollectRewardPopup::OnClick_Coutinue);
}

void CollectRewardPopup::Show(const std::vector<Item>& datas) {
    AudioManager::Instance()->PlayRewardPopUp();
    WorldCover::SetMarkersShown(false);
    Fade(0, 1, [this] { groupReward->interactable = true; });
    SetActive(true);

    for (const Ref<CollectRewardItem>& row : items) row->Hide();
    // Added rows are kept for later showings: with 3 rows, a list of 5 adds two copies, and a
    // following list of 2 leaves three rows hidden. The first row must exist, since it is the
    // pattern.
    while (items.size() < datas.size()) {
        const Object& first = items.at(0)->GetObject();
        items.emplace_back(Instantiate(first, first.Parent()).Require<CollectRewardItem>());
    }
    for (std::size_t i = 0; i < datas.size(); ++i) {
        items[i]->Show(datas[i].isMonster, datas[i].data0, datas[i].data1, datas[i].bagAssetType);
    }
}

void CollectRewardPopup::Close() {
    WorldCover::SetMarkersShown(true);
    Fade(1, 0, [this] { SetActive(false); });
}

void CollectRewardPopup::OnClick_Coutinue() {
    Call(Action(callback));
    callback = {};
    AudioManager::Instance()->PlaySoundBtnClick();
    Close();
}

void CollectRewardPopup::Fade(float from, float to, Action onEnd) {
    Tweens::Kill(*groupReward);
    // Off during both fades, so the group takes no further input while the popup is closing.
    groupReward->interactable = false;
    groupReward->SetAlpha(from);
    Tweens::Fade(*groupReward, to, FADE_SECONDS).SetRealTime().OnComplete(std::move(onEnd));
}

}  // namespace vx
