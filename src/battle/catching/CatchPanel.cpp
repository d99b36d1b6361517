/*
 * Runs the panel for catching the wild monster of the overworld battle. Enabling it shows panel1,
 * filled with the first enemy's name, level, stats and skills; OnClick_Catch fills the three ball
 * rows and turns to panel2. The ball buttons end in Throw, which hides the panel, takes the ball
 * from the bag unless an ad paid for it, and hands over to BattleState. Counts, limits and rates
 * are read from the bag and the battle at each filling, not kept here.
 */
#include "battle/catching/CatchPanel.h"

#include "base/Error.h"
#include "base/Format.h"
#include "battle/skills/PassiveSkillView.h"
#include "battle/skills/SkillButtonUI.h"
#include "battle/state/BattleLookups.h"
#include "battle/state/BattleState.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/MonsterDataConfig.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr std::string_view AD_PLACEMENT = "Catch_Panel";

int Owned(int item) {
    const auto owned = BagData().GetItem(item);
    return owned ? owned->count : 0;
}

int ItemOf(int ballKind) {
    // Kinds count from 1 and the table from 0.
    return BattleState::BALL_ITEMS[ballKind - 1];
}

TutBase* TutorialPointer() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui ? gui->tutBase.Get() : nullptr;
}

}  // namespace

VX_REGISTER(CatchPanel);

// LoadBallInfo tests adsObj and countObj for null but uses the required fields directly, so a
// field that moves from Require to Add needs a test there.
void CatchPanel::Ball::Describe(Fields& f) {
    f.Require("limitTxt", limitTxt);
    f.Require("rateTxt", rateTxt);
    f.Require("countTxt", countTxt);
    f.Require("button", button);
    f.Add("adsObj", adsObj);
    f.Add("countObj", countObj);
}

void CatchPanel::Describe(Fields& f) {
    f.Add("rawImage", rawImage);
    f.Require("panel1", panel1);
    f.Require("panel2", panel2);
    f.Require("catchBtn", catchBtn);
    f.Add("normalBall", normalBall);
    f.Add("speciaBall", speciaBall);
    f.Add("epicBall", epicBall);
    f.Require("passiveMainIcon", passiveMainIcon);
    f.Require("passiveSubIcon", passiveSubIcon);
    f.Require("passiveName", passiveName);
    f.Require("passiveDes", passiveDes);
    f.Add("skillButtonUI", skillButtonUI);
    f.Require("monsterName", monsterName);
    f.Require("atkTxt", atkTxt);
    f.Require("healthTxt", healthTxt);
    f.Require("speedTxt", speedTxt);
    f.Require("critTxt", critTxt);
    f.Require("levelTxt", levelTxt);
    f.Add("monsterEvols", monsterEvols);
    f.Operation("OnClick_Catch", this, &CatchPanel::OnClick_Catch);
    f.Operation("OnClick_Release", this, &CatchPanel::OnClick_Release);
    f.Operation("OnClick_NormalBall", this, &CatchPanel::OnClick_NormalBall);
    f.Operation("OnClick_SpecialBall", this, &CatchPanel::OnClick_SpecialBall);
    f.Operation("OnClick_EpicBall", this, &CatchPanel::OnClick_EpicBall);
    f.Operation("OnClick_BackPanel1", this, &CatchPanel::OnClick_BackPanel1);
}

// The filling loops run over whatever these lists hold, so a short list would silently leave a
// stage without a badge or a skill without a button.
void CatchPanel::Validate() const {
    Expect(monsterEvols.size() == BADGE_COUNT, "monsterEvols: one badge for each of the {} stages", BADGE_COUNT);
    Expect(skillButtonUI.size() == SKILL_COUNT, "skillButtonUI: one button for each of the {} skills", SKILL_COUNT);
}

// Kinds 1, 2 and 3 give green, red and orange; any other makes at() throw. Kind 2 with a rate of
// 35 gives "Catch rate: <color=red>35%</color>".
std::string CatchPanel::RateText(int ballKind, int rate) {
    static constexpr std::array COLORS{"green", "red", "orange"};
    return Format("Catch rate: <color={0}>{1}%</color>", COLORS.at(ballKind - 1), rate);
}

// Shows the throws left, not those made: 1 thrown of 3 gives "Limit: 2/3", and 3 or more give
// "Limit: 0/3", so the number cannot go negative.
std::string CatchPanel::LimitText(int thrown, int limit) {
    return thrown < limit ? Format("Limit: {0}/{1}", limit - thrown, limit) : Format("Limit: 0/{0}", limit);
}

// Starts again at panel1 each time, so code that wants the balls shown has to turn the page after
// enabling.
void CatchPanel::OnEnable() {
    if (TutBase* pointer = TutorialPointer(); pointer && OtherData().tutCatch) pointer->Show(*catchBtn);
    UpdateMonsterInfo();
    panel1->SetActive(true);
    panel2->SetActive(false);
}

void CatchPanel::UpdateMonsterInfo() {
    const BattleState* state = OverworldBattle();
    // Without a battle or an enemy the texts stay as they were.
    if (!state || !state->enemyDatas || state->enemyDatas->monsters.empty()) return;
    const EnemyDataConfig::Monster& wild = state->enemyDatas->monsters.front();
    if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance(); scene && scene->characterView) {
        scene->characterView->StartViewMonster(wild.monster_id, wild.monster_level, false);
    }
    UpdateMonsterSkill(wild.monster_id);
    UpdateMonsterStat(wild.monster_id, wild.monster_level);
    UpdateMonsterLevel(wild.monster_id, wild.monster_level);
    monsterName->SetText(state->enemyDatas->ShownName());
}

void CatchPanel::UpdateMonsterSkill(int id) {
    const MonsterDataConfig& species = DataConfigManager::Instance()->GetMonsterDataConfig(id);
    // Only the first passive is shown; a species with none passes null.
    ShowPassiveSkill(
        species.passives.empty() ? nullptr : &DatasSO::Instance()->GetPassiveSkillDataRuntime(species.passives.front()),
        *passiveName, *passiveDes, *passiveMainIcon, *passiveSubIcon);
    // No popup: a tap on a skill here does nothing.
    for (int slot = 0; slot < std::ssize(skillButtonUI); ++slot) {
        SkillButtonUI& button = *skillButtonUI[slot];
        // Buttons beyond the species' skills are hidden, because they may still show those of the
        // monster before. With 2 skills, slots 0 and 1 stay visible.
        const bool hasSkill = slot < std::ssize(species.skills);
        button.SetActive(hasSkill);
        if (hasSkill) button.InitSkill(species.skills[slot], nullptr, id);
    }
}

void CatchPanel::UpdateMonsterStat(int id, int level) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const auto text = [](float value) { return Format("{0}", RoundToInt(value)); };
    atkTxt->SetText(text(tables.GetAttackStat(id, level)));
    healthTxt->SetText(text(tables.GetHealthStat(id, level)));
    speedTxt->SetText(text(tables.GetSpeedStat(id, level)));
    critTxt->SetText(text(tables.GetCritStat(id, level)));
}

void CatchPanel::UpdateMonsterLevel(int id, int level) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const bool isLegendary = tables.GetMonsterDataConfig(id).rarity == 1;
    // A species of rarity 1 gets its own badge whatever its level; for others the evolution level
    // is itself the index of the badge. The loop switches the rest off, so at most one is lit.
    const int badge = isLegendary ? LEGEND_BADGE : tables.GetEvolutionLevel(id, level);
    for (int each = 0; each < std::ssize(monsterEvols); ++each) {
        if (monsterEvols[each]) monsterEvols[each]->SetActive(each == badge);
    }
    // Levels count from 0 in the data and from 1 on the screen: level 4 shows "5".
    levelTxt->SetText(Format("{0}", level + 1));
}

void CatchPanel::OnClick_Catch() {
    panel1->SetActive(false);
    // The rows are filled while the page is still hidden, so old counts do not show.
    LoadBallInfo();
    panel2->SetActive(true);
    if (TutBase* pointer = TutorialPointer(); pointer && OtherData().tutCatch) {
        // The tutorial pointer moves from the catch button, where OnEnable put it, to the first
        // ball.
        pointer->Hide();
        pointer->Show(*normalBall.button);
    }
}

// A kind that is neither normal nor rare lands in the epic row.
CatchPanel::Ball& CatchPanel::RowOf(int ballKind) {
    return ballKind == CatchRules::NORMAL_BALL ? normalBall : ballKind == CatchRules::RARE_BALL ? speciaBall : epicBall;
}

// The rows do not follow later changes, so this must run again after a throw before the page is
// shown.
void CatchPanel::LoadBallInfo() {
    const BattleState* state = OverworldBattle();
    if (!state) return;
    for (int kind = CatchRules::NORMAL_BALL; kind <= CatchRules::LEGEND_BALL; ++kind) {
        Ball& row = RowOf(kind);
        const int owned = Owned(ItemOf(kind));
        row.countTxt->SetText(Format("{0}", owned));
        row.rateTxt->SetText(RateText(kind, state->ShowCatchRate(kind)));
        const int thrown = state->InBattleCount(kind);
        const int limit = state->ballRate.Limit(kind);
        row.limitTxt->SetText(LimitText(thrown, limit));
        const bool underLimit = thrown < limit;
        // The first ball stays clickable with none owned, because the tap then leads to an ad; the
        // others need one in the bag. With 0 owned and 1 thrown of 3, the normal button works and
        // the rare one does not.
        row.button->SetInteractable(kind == CatchRules::NORMAL_BALL ? underLimit : underLimit && owned > 0);
        // Only the first ball can come from an ad.
        const bool isFromAd = kind == CatchRules::NORMAL_BALL && owned <= 0;
        if (row.adsObj) row.adsObj->SetActive(isFromAd);
        if (kind != CatchRules::NORMAL_BALL) continue;
        if (row.countObj) row.countObj->SetActive(owned > 0);
        // Logged whenever the rows are filled with the ad on offer, not when it is tapped.
        if (owned <= 0) LogEvent("AdsReward_ShowButton", {{"Placement", std::string(AD_PLACEMENT)}});
    }
}

// A ball from an ad was never in the bag, so it is thrown with spend false.
void CatchPanel::Throw(int ballKind, bool spend) {
    if (TutBase* pointer = TutorialPointer(); pointer && OtherData().tutCatch && ballKind == CatchRules::NORMAL_BALL) {
        pointer->Hide();
    }
    panel2->SetActive(false);
    // The panel is away while the lantern flies, its backdrop too, so that the catch is seen clearly; the ball's end
    // brings it back at the choice of a lantern, or opens the win panel.
    SetActive(false);
    // Taken before the throw starts, so a count read during the throw already lacks this ball.
    if (spend) BagData().AddItem(ItemOf(ballKind), -1);
    if (BattleState* state = OverworldBattle()) state->ThrowCatchBall(ballKind);
}

void CatchPanel::OnClick_NormalBall() {
    // The ad mark that LoadBallInfo set decides the path, so the tap does what the button shows,
    // without counting the bag again.
    if (normalBall.adsObj && normalBall.adsObj->IsActive()) {
        // The throw waits for the reward callback, and the panel stays open until then. Without an
        // ads controller the tap does nothing.
        if (const Ref<AdsController> ads = AdsController::Instance()) {
            ads->ShowReward(Guard([this] { Throw(CatchRules::NORMAL_BALL, false); }), std::string(AD_PLACEMENT));
        }
        return;
    }
    Throw(CatchRules::NORMAL_BALL, true);
}

void CatchPanel::OnClick_SpecialBall() {
    Throw(CatchRules::RARE_BALL, true);
}

void CatchPanel::OnClick_EpicBall() {
    Throw(CatchRules::LEGEND_BALL, true);
}

void CatchPanel::OnClick_Release() {
    if (const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance(); gui && gui->battleScreen) {
        gui->battleScreen->ReleaseMonster();
    }
}

// Nothing needs refilling: LoadBallInfo changes only the ball rows, so the monster's page is still
// as OnEnable left it.
void CatchPanel::OnClick_BackPanel1() {
    panel1->SetActive(true);
    panel2->SetActive(false);
}

}  // namespace vx
