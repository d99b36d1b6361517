/*
 * Shows one species at one stage: texts, skills, passive, and the model on a shared preview stage.
 * OnEnable connects the preview texture and hides the top menu, Init fills the page and starts the
 * model view, and OnDisable undoes all three. Init may run again for another species or stage
 * while the page is open, since it overwrites what the last call set.
 */
#include "progression/catalogue/BagVazuzeDexPanel.h"

#include "base/Format.h"
#include "battle/skills/PassiveSkillView.h"
#include "battle/skills/SkillButtonUI.h"
#include "battle/skills/SkillPopup.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "ui/host/GuiManager.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(BagVazuzeDexPanel);

void BagVazuzeDexPanel::Describe(Fields& f) {
    f.Require("rawImage", rawImage);
    f.Require("nameTxt", nameTxt);
    f.Require("desTxt", desTxt);
    f.Require("passiveName", passiveName);
    f.Require("passiveDes", passiveDes);
    f.Require("passiveMainIcon", passiveMainIcon);
    f.Require("passiveSubIcon", passiveSubIcon);
    f.Require("skillPopup", skillPopup);
    f.Require("skillsButtonUI", skillsButtonUI);
}

void BagVazuzeDexPanel::Validate() const {
    // Init indexes skillsButtonUI by the places of skillID without a check of its own, so fewer
    // than two buttons would read past the end.
    Expect(skillsButtonUI.size() >= skillID.size(), "skillsButtonUI: one for each of the two skills");
}

void BagVazuzeDexPanel::OnEnable() {
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    if (const auto gui = GuiManager::Instance()) gui->TempDisableTopMenu();
}

void BagVazuzeDexPanel::OnDisable() {
    rawImage->texture = {};
    if (const auto gui = GuiManager::Instance()) gui->ResumeTopMenu();
    // Ends the view that Init started, not OnEnable. The guards let the page close when the menu
    // host or the world scene is absent.
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->EndViewMonster();
}

std::string BagVazuzeDexPanel::DescriptionPiece(std::string_view text, int stage) {
    std::string_view piece = text;
    // Each round cuts the text up to the next "@" and drops that part. For "a@b", stage 0 gives
    // "a" and stage 1 gives "b"; stage 2 also gives "b", because the second round finds no "@",
    // takes the whole rest and leaves the loop.
    for (int i = 0; i <= stage; ++i) {
        const std::size_t at = text.find('@');
        piece = text.substr(0, at);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return std::string(piece);
}

void BagVazuzeDexPanel::Init(int monsterID, int stage) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    id = monsterID;
    level = stage;
    rawData = tables.GetMonsterDataConfig(id);
    nameTxt->SetText(Format("{0} <size=40>No.{1}", rawData.names.at(level), id));
    desTxt->SetFont(FontHandler::GetFontAsset(true));
    desTxt->SetText(DescriptionPiece(tables.GetDialogText(Format("Monster_Des_{0}", id)), level));
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->StartViewMonster(id, level, true);

    // The .at() calls throw if a species has fewer than two skills, rather than showing a button
    // with a stray id.
    for (std::size_t i = 0; i < skillID.size(); ++i) {
        skillID[i] = rawData.skills.at(i);
        skillsButtonUI[i]->InitSkill(skillID[i], skillPopup.Get(), id);
    }

    ShowPassiveSkill(&DatasSO::Instance()->GetPassiveSkillDataRuntime(rawData.passives.at(0)), *passiveName,
                     *passiveDes, *passiveMainIcon, *passiveSubIcon);
}

}  // namespace vx
