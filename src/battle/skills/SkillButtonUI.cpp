/*
 * Fills a button with the icon and name of one skill and, on a tap, opens a popup about that
 * skill. InitSkill stores the skill and creature ids that the click handler later hands to the
 * popup, so it has to run before a tap can show the right skill.
 */
#include "battle/skills/SkillButtonUI.h"

#include "base/Format.h"
#include "battle/skills/SkillPopup.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(SkillButtonUI);

void SkillButtonUI::Describe(Fields& f) {
    f.Require("image", image);
    f.Require("skillName", skillName);
    f.Add("skillPopup", skillPopup);
    f.Operation("OnClick_OpenSkillPanel", this, &SkillButtonUI::OnClick_OpenSkillPanel);
}

void SkillButtonUI::InitSkill(int skillId, SkillPopup* popup, int monsterID) {
    skillPopup = popup;
    mID = monsterID;
    id = skillId;
    // A skill without an asset leaves the sprite as it was, but the name is still looked up: id 12
    // reads the text under Active_name_12.
    if (const SkillDataSO* skill = DatasSO::Instance()->GetSkillAsset(id)) image->SetSprite(skill->GetSkillIcon(mID));
    skillName->SetFont(FontHandler::GetFontAsset(true));
    skillName->SetText(DataConfigManager::Instance()->GetDialogText(Format("Active_name_{0}", id)));
}

void SkillButtonUI::OnClick_OpenSkillPanel() {
    // The catch panel binds its buttons without a popup.
    if (!skillPopup) return;
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtnClick();
    skillPopup->Show();
    skillPopup->Init(id, mID);
}

void SkillButtonUI::SetSkillName(bool vl) {
    skillName->GetObject().SetActive(vl);
}

}  // namespace vx
