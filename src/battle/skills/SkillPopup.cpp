/*
 * Shows one active skill in a popup: Init looks up the skill's asset and texts by id and fills the
 * icon, the name and the description. Opening is left to the caller, and the close button's
 * handler closes it.
 */
#include "battle/skills/SkillPopup.h"

#include "base/Format.h"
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

VX_REGISTER(SkillPopup);

void SkillPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("skillImage", skillImage);
    f.Require("nameTxt", nameTxt);
    f.Require("descriptionTxt", descriptionTxt);
    f.Operation("OnClick_CloseSkillPopup", this, &SkillPopup::OnClick_CloseSkillPopup);
}

void SkillPopup::Init(int skillId, int monsterID) {
    id = skillId;
    skillData = DatasSO::Instance()->GetSkillAsset(id);
    // With no asset the previous icon stays, while the texts are still looked up by id.
    if (skillData) skillImage->SetSprite(skillData->GetSkillIcon(monsterID));
    const DataConfigManager& tables = *DataConfigManager::Instance();
    nameTxt->SetFont(FontHandler::GetFontAsset(true));
    descriptionTxt->SetFont(FontHandler::GetFontAsset(true));
    // For id 7 the keys are Active_name_7 and Active_Des_7.
    nameTxt->SetText(tables.GetDialogText(Format("Active_name_{0}", id)));
    descriptionTxt->SetText(tables.GetDialogText(Format("Active_Des_{0}", id)));
}

void SkillPopup::OnClick_CloseSkillPopup() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtnClick();
    Close();
}

}  // namespace vx
