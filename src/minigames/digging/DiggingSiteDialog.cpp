/*
 * Keeps a bubble over a world point and fills it with either a line of text or a reward picture
 * with its amount. The target steers the position on each late update, while SetEnable scales the
 * bubble on its own, so it can still shrink after its target is cleared. Setting one kind of
 * content hides the other.
 */
#include "minigames/digging/DiggingSiteDialog.h"

#include "base/Format.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/digging/DigRewardPopup.h"

namespace vx {

VX_REGISTER(DiggingSiteDialog);

void DiggingSiteDialog::Describe(Fields& f) {
    f.Require("dialogTransform", dialogTransform);
    f.Require("textDigging", textDigging);
    f.Require("textAmmount", textAmmount);
    f.Require("rewardImage", rewardImage);
    f.Add("m_Camera", m_Camera);
}

void DiggingSiteDialog::OnCreate() {
    m_canvas = Canvas::RootOf(GetObject());
    if (!m_Camera) m_Camera = Camera::Main();
}

void DiggingSiteDialog::Init(Object* follow) {
    m_follow = follow;
}

void DiggingSiteDialog::OnLateUpdate() {
    if (!m_follow || !m_Camera || !m_canvas) return;
    // The point goes through the camera to screen pixels and from there onto the canvas, again
    // each time, so the bubble keeps its place when the camera moves.
    GetObject().SetPosition(m_canvas->ScreenToWorld(Vec2(m_Camera->WorldToScreen(m_follow->Position()))));
}

void DiggingSiteDialog::SetTextDigging(const std::string& text) {
    textDigging->SetActive(true);
    textDigging->SetFont(FontHandler::GetFontAsset(true));
    textDigging->SetText(text);
    rewardImage->SetActive(false);
    textAmmount->SetActive(false);
}

void DiggingSiteDialog::SetRewardSprite(int rewardID, int bagAssetType, int ammount) {
    textDigging->SetActive(false);
    const RewardLook look = DigRewardPopup::LookOf(rewardID, static_cast<BagAssetType>(bagAssetType));
    rewardImage->SetActive(true);
    rewardImage->SetSprite(look.icon);
    textAmmount->SetActive(true);
    // An amount of 5 gives "5 " followed by the reward's name.
    textAmmount->SetText(Format("{0} ", ammount) + look.name);
}

void DiggingSiteDialog::SetEnable(bool enable) {
    // Without this, a closing still under way would end by hiding a bubble that has just been
    // opened.
    _scaling.Kill();
    Object& shown = *dialogTransform;
    if (enable) {
        shown.SetActive(true);
        shown.SetLocalScale(0);
        _scaling = Tweens::Scale(shown, 1, POP_SECONDS).SetEase(Ease::OutBounce);
        return;
    }
    // The object is switched off only at the end, or the shrinking would not be seen.
    _scaling = Tweens::Scale(shown, 0, POP_SECONDS).SetEase(Ease::Linear).OnComplete(Guard([this] {
        dialogTransform->SetActive(false);
    }));
}

}  // namespace vx
