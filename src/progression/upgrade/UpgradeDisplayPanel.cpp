/*
 * Runs the reveal as timed routines over effects, labels and the preview stage. An entry method
 * resets the panel, keeps the caller's close action and starts its routine; the routine swaps the
 * model on the stage, then turns on the title, Next and the stats. OnClick_Next clears the stage,
 * hides the panel and runs the close action. The evolution path reads the creature from the shared
 * record in `data`, while the egg path carries its id, level and stage as arguments.
 */
#include "progression/upgrade/UpgradeDisplayPanel.h"

#include "base/Format.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "ui/panels/RotatePanel.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float PANEL_SCALE = 1.5f;
constexpr float MUSIC_OUT_SECONDS = 0.2f;
constexpr float MUSIC_BACK_SECONDS = 0.5f;
/// The music comes back quieter than it went, under the screen that follows.
constexpr float MUSIC_BACK_VOLUME = 0.3f;
constexpr float TURN_SECONDS = 5;
constexpr float NEXT_DELAY = 1;

VX_REGISTER(UpgradeDisplayPanel);

namespace {

// Null when there is no gameplay scene, so callers test the result before using it.
CharacterView* Stage() {
    const auto scene = GameplaySceneManager::Instance();
    return scene ? scene->characterView.Get() : nullptr;
}

// The cast cuts the fraction off and does not round: 12.9 shows as 12.
std::string StatText(float value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void UpgradeDisplayPanel::Describe(Fields& f) {
    f.Add("displayTime", displayTime);
    f.Require("title", title);
    f.Require("nextBtn", nextBtn);
    f.Require("mainPanel", mainPanel);
    f.Require("rotatePanel", rotatePanel);
    f.Require("evoStart", evoStart);
    f.Require("evoP0", evoP0);
    f.Require("evoP1", evoP1);
    f.Require("rainbowShower", rainbowShower);
    f.Require("evoP2", evoP2);
    f.Require("titleText", titleText);
    f.Require("attackTxt", attackTxt);
    f.Require("healthTxt", healthTxt);
    f.Require("speedTxt", speedTxt);
    f.Require("critTxt", critTxt);
    f.Require("statsPanel", statsPanel);
    f.Require("skillImg", skillImg);
    f.Operation("OnClick_Next", this, &UpgradeDisplayPanel::OnClick_Next);
}

// Brings the effects back to rest, so that a second reveal does not open with the rainbow or the
// rotating panel of the one before.
void UpgradeDisplayPanel::ClearFx() {
    rotatePanel->SetActive(false);
    for (ParticleSystem* effect : {evoStart.Get(), evoP0.Get(), evoP1.Get(), rainbowShower.Get()}) effect->Stop();
    for (ParticleSystem* effect : {evoP0.Get(), evoP1.Get(), rainbowShower.Get()}) effect->Clear();
    evoP2->SetActive(false);
}

void UpgradeDisplayPanel::StartReveal() {
    ClearFx();
    title->SetActive(false);
    nextBtn->SetActive(false);
    statsPanel->SetActive(false);
}

void UpgradeDisplayPanel::EvoluteMonsterAction(std::shared_ptr<UserMonsterDataRuntime> monster, Action onClose) {
    OtherData().tutEvo = false;
    _onClose = std::move(onClose);
    data = std::move(monster);
    StartReveal();
    // A routine from an earlier reveal would go on switching effects and labels in the middle of
    // this one, so it is stopped before the new one starts.
    StopAllRoutines();
    StartRoutine(IEEvolute());
}

// Counted from the start, the stage acts at 0.5 s, the turn begins at 1.5 s, evoP1 runs from 1.8 s
// to 4.3 s, the new form replaces the old at 4.3 s, the title, Next and the stats come at 5.3 s,
// and the music returns at 7.3 s. The waits add up, so changing one moves all that follow it.
// Without a stage the steps still run through to Next.
Routine UpgradeDisplayPanel::IEEvolute() {
    CharacterView* stage = Stage();
    AudioManager* audio = AudioManager::Instance().Get();
    evoStart->Play();
    if (audio) {
        audio->TweeningBGMusicVolumn(0, MUSIC_OUT_SECONDS);
        audio->PlayEvolveAudio();
    }
    mainPanel->SetLocalScale(Vec3(PANEL_SCALE));
    co_await Seconds(0.5);
    if (stage) stage->StartViewAction();
    co_await Seconds(1);
    if (stage) stage->RotateMonster(TURN_SECONDS);
    co_await Seconds(0.3);
    evoP1->Play();
    co_await Seconds(2.5);
    evoP1->Stop();
    evoP2->SetActive(true);
    if (stage) {
        // The former model is taken down before the new one goes up. `data` holds the raised level
        // by now, so its id and level give the evolved form.
        stage->EndViewMonster();
        stage->StartViewMonster(data->id, data->level, false);
        stage->StartViewAction();
    }
    co_await Seconds(1);
    if (audio) audio->PlayPositiveAudio();
    rainbowShower->Play();
    title->SetActive(true);
    nextBtn->SetActive(true);
    ShowBonusStats();
    co_await Seconds(2);
    if (audio) audio->TweeningBGMusicVolumn(MUSIC_BACK_VOLUME, MUSIC_BACK_SECONDS);
}

void UpgradeDisplayPanel::ShowBonusStats() {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const MonsterDataConfig& species = tables.GetMonsterDataConfig(data->id);
    rotatePanel->SetActive(true);
    statsPanel->SetActive(true);
    const int level = data->level;
    // Level 0 has no level below it, so it is compared with itself and shows a gain of 0.
    const int below = std::max(level - 1, 0);
    const auto bonus = [&](StatKind kind) {
        // Both values lose their fraction before the subtraction, so the two printed numbers add
        // up to the new stat. From 10.6 to 13.5 reads 10 +3, where cutting the difference of 2.9
        // would give +2.
        const int before = static_cast<int>(species.Stat(below, kind));
        const int after = static_cast<int>(species.Stat(level, kind));
        return Format("{0}<color=green> +{1}</color>", before, after - before);
    };
    attackTxt->SetText(bonus(StatKind::Attack));
    healthTxt->SetText(bonus(StatKind::Health));
    speedTxt->SetText(bonus(StatKind::Speed));
    critTxt->SetText(bonus(StatKind::Crit));
    const int stage = tables.GetEvolutionLevel(data->id, level);
    ShowSkillOfStage(data->id, stage);
    // At stage 1 this takes names 0 and 1. The lower bound keeps the index valid at stage 0, where
    // both names are the same.
    const std::string& from = species.names.at(std::max(stage - 1, 0));
    const std::string& to = species.names.at(stage);
    titleText->SetText("Congratulations! Your <color=orange>" + from + "</color> evolved into <color=orange>" + to +
                       "</color>!");
}

void UpgradeDisplayPanel::ShowSkillOfStage(int id, int stage) {
    Object* box = skillImg->GetObject().Parent();
    const MonsterDataConfig& species = DataConfigManager::Instance()->GetMonsterDataConfig(id);
    // Stage 1 brings skill 0, stage 2 brings skill 1. The first form brings none, and a stage past
    // the end of the list has none to show, so the whole box is hidden.
    if (stage < 1 || std::ssize(species.skills) < stage) {
        box->SetActive(false);
        return;
    }
    box->SetActive(true);
    if (const SkillDataSO* skill = DatasSO::Instance()->GetSkillAsset(species.skills.at(stage - 1))) {
        skillImg->SetSprite(skill->GetSkillIcon(id));
    }
}

void UpgradeDisplayPanel::OpenEggAction(int id, int level, int evoLevel, Action onClose) {
    StartReveal();
    _onClose = std::move(onClose);
    mainPanel->SetLocalScale(Vec3(PANEL_SCALE));
    StopAllRoutines();
    StartRoutine(IEOpenEgg(id, level, evoLevel));
}

Routine UpgradeDisplayPanel::IEOpenEgg(int id, int level, int evoLevel) {
    co_await Seconds(displayTime);
    evoStart->Play();
    CharacterView* stage = Stage();
    if (!stage) co_return;
    // The rest waits for the end of the shake: the egg gives way to the creature there, and Next
    // appears only after that. The stage is looked up again because time has passed since the
    // first lookup.
    stage->EggShake(Guard([this, id, level, evoLevel] {
        evoP2->SetActive(true);
        rainbowShower->Play();
        CharacterView* shown = Stage();
        if (shown) {
            shown->EndViewEgg();
            // The second argument is a stage here and goes with true, while IEEvolute passes a
            // level with false.
            shown->StartViewMonster(id, evoLevel, true);
            shown->StartViewAction();
        }
        title->SetActive(true);
        nextBtn->SetActive(true);
        ShowHatchStats(id, level, evoLevel);
    }));
}

// The stats follow `level`, while the name and the skill follow `evoLevel`; the two must not be
// swapped.
void UpgradeDisplayPanel::ShowHatchStats(int id, int level, int evoLevel) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    rotatePanel->SetActive(true);
    titleText->SetText("Congratulations! You get a powerful <color=orange>" +
                       tables.GetMonsterDataConfig(id).names.at(evoLevel) + "</color>");
    skillImg->GetObject().Parent()->SetActive(false);
    statsPanel->SetActive(true);
    attackTxt->SetText(StatText(tables.GetAttackStat(id, level)));
    healthTxt->SetText(StatText(tables.GetHealthStat(id, level)));
    speedTxt->SetText(StatText(tables.GetSpeedStat(id, level)));
    critTxt->SetText(StatText(tables.GetCritStat(id, level)));
    ShowSkillOfStage(id, evoLevel);
}

void UpgradeDisplayPanel::OnClick_Next() {
    if (CharacterView* stage = Stage()) {
        // The panel does not record which reveal ran, so both the creature and the egg views are
        // ended.
        stage->EndViewMonster();
        stage->EndViewEgg();
    }
    GetObject().SetActive(false);
    // The action is moved out of the field before it runs, so one reveal closes once, and an
    // action that starts another reveal can store its own without losing it. The panel is hidden
    // beforehand for the same reason: hiding it afterwards would close a reveal just opened.
    Call(std::exchange(_onClose, {}));
}

void UpgradeDisplayPanel::GetEggAction() {
    title->SetActive(true);
    nextBtn->SetActive(false);
    mainPanel->SetLocalScale(Vec3(PANEL_SCALE));
    rainbowShower->Play();
    StartRoutine(IEShowNextLater());
}

Routine UpgradeDisplayPanel::IEShowNextLater() {
    co_await Seconds(NEXT_DELAY);
    nextBtn->SetActive(true);
}

}  // namespace vx
