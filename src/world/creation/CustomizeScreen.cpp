/*
 * Runs the character creator as a chain of four steps: gender, look, starter creature and name.
 * Init resets the choices and shows the first step, and the next and back buttons move through
 * ShowStep, which switches the panels and then lets the step set up its own preview and buttons.
 * The choices are kept in the current fields, so a later step can rebuild the preview from them.
 * CustomizeView draws the figures, while this class decides what they wear and which highlight is
 * lit.
 */
#include "world/creation/CustomizeScreen.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

constexpr float MUSIC_VOLUME = 0.35f;
constexpr float MUSIC_FADE_SECONDS = 1;
constexpr float STEP_FORWARD_SECONDS = 0.3f;
/// Each step reports the next number.
constexpr int FIRST_CHECKPOINT = 2;

// Turns on the object at the index and all others off. The index is signed and never used for
// access, so a value outside the list simply turns everything off.
void ShowOnly(std::span<const Ref<Object>> objects, std::ptrdiff_t index) {
    for (std::ptrdiff_t i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

}  // namespace

VX_REGISTER(CustomizeScreen);

void CustomizeScreen::Describe(Fields& f) {
    f.Require("btns", btns);
    f.Require("steps", steps);
    f.Require("genderPanel", genderPanel);
    f.Require("playerChoosePanel", playerChoosePanel);
    f.Require("monsterChoosePanel", monsterChoosePanel);
    f.Require("namePanel", namePanel);
    f.Require("genderSelections", genderSelections);
    f.Require("colorSelections", colorSelections);
    f.Require("playerSelections", playerSelections);
    f.Require("monsterSelections", monsterSelections);
    f.Require("playerIcons", playerIcons);
    f.Require("nameInput", nameInput);
    f.Require("rawImage", rawImage);
    f.Require("customizeView", customizeView);
    f.Operation("OnClick_Male", this, &CustomizeScreen::OnClick_Male);
    f.Operation("OnClick_Female", this, &CustomizeScreen::OnClick_Female);
    f.Operation("OnClick_SelectPlayer", this, &CustomizeScreen::OnClick_SelectPlayer);
    f.Operation("OnSelect_Color", this, &CustomizeScreen::OnSelect_Color);
    f.Operation("OnSelect_Fire", this, &CustomizeScreen::OnSelect_Fire);
    f.Operation("OnSelect_Water", this, &CustomizeScreen::OnSelect_Water);
    f.Operation("OnSelect_Grass", this, &CustomizeScreen::OnSelect_Grass);
    f.Operation("OnClick_RandomName", this, &CustomizeScreen::OnClick_RandomName);
    f.Operation("OnClick_Next", this, &CustomizeScreen::OnClick_Next);
    f.Operation("OnClick_Back", this, &CustomizeScreen::OnClick_Back);
    f.Operation("OnClick_Play", this, &CustomizeScreen::OnClick_Play);
}

void CustomizeScreen::Validate() const {
    const std::size_t colors = AssetsSO::Instance()->skinColorAssetSO->skinColorAssets.size();
    // A colour's number is also the index of its highlight, so a missing one would leave that
    // colour without a mark.
    Expect(colorSelections.size() == colors, "it needs a highlight for each of the {} skin colours", colors);
}

void CustomizeScreen::OnCreate() {
    // Connected once on creation, so that a change of the field's text reaches currentName and the
    // play button.
    nameInput->onValueChanged.Add(this, &CustomizeScreen::OnNameChanged);
}

void CustomizeScreen::Init(const Action& onStartCustomize, Action onCompleteCustomize) {
    _onCompleteCustomize = std::move(onCompleteCustomize);
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    // The names have to be loaded before a gender is chosen, because choosing one draws a random
    // name from this list.
    ReadJson(_listName, Json::Parse(AssetsSO::Instance()->textAssetsSO->nameJson->bytes));
    customizeView->Show();

    // With no gender yet, the first step hides all three buttons instead of choosing again. The
    // choices are reset before ShowStep, which reads them.
    currentGender = Gender::None;
    currentSkin = currentColor = 0;
    currentName.clear();
    currentMonster = FIRE_MONSTER_ID;
    ShowStep(GENDER);
    AudioManager::Instance()->TweeningBGMusicVolumn(MUSIC_VOLUME, MUSIC_FADE_SECONDS);
    AudioManager::Instance()->PlayOpeningMusic();
    OnClick_Male();
    Call(onStartCustomize);
    // The first checkpoint is reported here because ShowStep leaves out the gender step; going
    // back to that step therefore reports nothing.
    FirebaseManager::Instance()->Event_OpenGame(FIRST_CHECKPOINT);
}

void CustomizeScreen::CompleteCustomize() {
    // The list lives only while the creator is open; Init fills it again.
    _listName.clear();
    rawImage->SetActive(false);
    rawImage->texture = {};
    ShowButtons(false, false, false);
}

void CustomizeScreen::ShowStep(int step) {
    // The clamp makes a step before the first or after the last show the end step again, so the
    // buttons need no check of their own.
    currentStep = std::clamp<int>(step, GENDER, NAME);
    ShowOnly(steps, currentStep);
    // The step's number is the index here and in `steps`, so both lists must keep the order of the
    // step constants.
    ShowOnly(std::array{genderPanel, playerChoosePanel, monsterChoosePanel, namePanel}, currentStep);
    // A step with the value 1 reports 2 + 1 = 3. Coming back to a step reports its number again.
    if (currentStep != GENDER) FirebaseManager::Instance()->Event_OpenGame(FIRST_CHECKPOINT + currentStep);
    switch (currentStep) {
        case GENDER: return ShowGenderStep();
        case LOOK: return ShowLookStep();
        case STARTER: return ShowStarterStep();
        default: return ShowNameStep();
    }
}

void CustomizeScreen::ShowGenderStep() {
    if (currentGender == Gender::None) {
        ShowButtons(false, false, false);
    } else {
        // Returning to this step chooses the same gender again, which resets the outfit to that
        // gender's first and draws a new name. WearOutfit must follow, as it puts the reset outfit
        // on the figure; the skin colour is kept.
        ChooseGender(currentGender);
        WearOutfit(currentSkin);
    }
    customizeView->MoveToGenderPanel(currentGender);
}

void CustomizeScreen::ShowLookStep() {
    ShowButtons(true, true, false);
    customizeView->DespawnAllMonster();
    customizeView->MoveToSelectionPanel(currentGender, STEP_FORWARD_SECONDS);
    customizeView->ShowPlayer(currentGender);
    RefreshOutfits();
    ShowOnly(colorSelections, currentColor);
}

void CustomizeScreen::ShowStarterStep() {
    customizeView->HidePlayer(currentGender);
    customizeView->DespawnMonster();
    customizeView->SpawnAllMonster(FIRE_MONSTER_ID, WATER_MONSTER_ID, GRASS_MONSTER_ID);
    // Selects the remembered creature again, so the highlight and the preview agree after coming
    // back; on the first visit that is the fire one.
    SelectMonster(currentMonster);
}

void CustomizeScreen::ShowNameStep() {
    customizeView->DespawnAllMonster();
    customizeView->ShowPlayer(currentGender);
    customizeView->SpawnMonster(currentMonster, true, currentGender);
    nameInput->SetText(currentName);
    // Called directly as well, so the buttons are right for this step even if the text was already
    // in the field. An empty name hides the play button.
    OnNameChanged(currentName);
}

void CustomizeScreen::ShowButtons(bool back, bool next, bool play) {
    btns[0]->SetActive(back);
    btns[1]->SetActive(next);
    btns[2]->SetActive(play);
}

void CustomizeScreen::ChooseGender(Gender gender) {
    AudioManager::Instance()->PlaySoundBtnSelect();
    currentGender = gender;
    currentSkin = FirstOutfitOf(gender);
    // The gender must already be set, because RandomName filters by it.
    currentName = RandomName();
    customizeView->SelectGender(gender);
    ShowButtons(false, true, false);
    ShowOnly(genderSelections, static_cast<int>(gender));
}

void CustomizeScreen::OnClick_SelectPlayer(int id) {
    AudioManager::Instance()->PlaySoundBtnSelect();
    // The id counts from 0 within the chosen gender. With id 2 the outfit is the gender's first
    // plus 2, and RefreshOutfits subtracts that first again to light highlight 2.
    WearOutfit(FirstOutfitOf(currentGender) + id);
    RefreshOutfits();
}

void CustomizeScreen::WearOutfit(int outfit) {
    currentSkin = outfit;
    customizeView->ChangedPlayer(outfit, currentGender);
    // The colour is applied after every change of outfit, so the chosen one carries over to the
    // new look.
    customizeView->SetSkinColor(currentColor);
}

void CustomizeScreen::RefreshOutfits() {
    const int first = FirstOutfitOf(currentGender);
    // Relies on a gender's outfits having consecutive ids, and on there being at least
    // OUTFIT_COUNT icons.
    for (int i = 0; i < OUTFIT_COUNT; ++i)
        playerIcons[i]->SetSprite(AssetsSO::Instance()->GetEquipmentAsset(first + i).icon);
    ShowOnly(playerSelections, currentSkin - first);
}

void CustomizeScreen::OnSelect_Color(int id) {
    currentColor = id;
    ShowOnly(colorSelections, id);
    customizeView->SetSkinColor(id);
}

void CustomizeScreen::SelectMonster(int species) {
    // The order matches that of monsterSelections and not that of the spawn call: fire is at index
    // 1. A species missing here would give 3, one past the last entry.
    constexpr std::array HIGHLIGHTED{WATER_MONSTER_ID, FIRE_MONSTER_ID, GRASS_MONSTER_ID};
    AudioManager::Instance()->PlaySoundBtnSelect();
    currentMonster = species;
    if (species == WATER_MONSTER_ID) customizeView->SelectWater();
    if (species == FIRE_MONSTER_ID) customizeView->SelectFire();
    if (species == GRASS_MONSTER_ID) customizeView->SelectGrass();
    ShowOnly(monsterSelections, std::ranges::find(HIGHLIGHTED, species) - HIGHLIGHTED.begin());
    ShowButtons(true, true, false);
}

std::string CustomizeScreen::RandomName() const {
    std::vector<std::string> names;
    for (const NameDataConfig& entry : _listName) {
        // Any gender other than male draws from the female names.
        if (entry.gender == (currentGender == Gender::Male ? "male" : "female")) names.push_back(entry.name);
    }
    // Without a matching entry the name is empty and nothing is picked from the empty list; the
    // name step then waits for the player to type one.
    return names.empty() ? std::string() : Random::Shared().Pick(names);
}

void CustomizeScreen::OnClick_RandomName() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The name is not stored here; it reaches currentName through the field's change event.
    nameInput->SetText(RandomName());
}

void CustomizeScreen::OnNameChanged(const std::string& text) {
    currentName = text;
    // Next stays hidden since this is the last step, and play appears once the text has at least
    // one character. Spaces count as characters.
    ShowButtons(true, false, !text.empty());
}

void CustomizeScreen::OnClick_Next() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowStep(currentStep + 1);
}

void CustomizeScreen::OnClick_Back() {
    AudioManager::Instance()->PlaySoundBtnClose();
    ShowStep(currentStep - 1);
    // Comes after the step is shown, so the single creature spawned by the name step does not
    // remain in the one returned to.
    customizeView->DespawnMonster();
}

}  // namespace vx
