/*
 * Shows one owned creature and lets the player feed, evolve or follow it. Init takes the shared
 * record and fills the whole panel; later, balance events lead to UpdateButtons, which has
 * UpgradeOffer work out what can be bought and ApplyOffer show it. Feeding and the rewarded ad
 * both raise the record through UserData and then meet in CelebrateLevelUp, which replays the
 * effects and counts the stats up. Evolving hands over to the display panel, whose close action
 * returns to the upgrade screen.
 */
#include "progression/upgrade/UpgradeMonsterPanel.h"

#include "base/Format.h"
#include "battle/skills/PassiveSkillView.h"
#include "battle/skills/SkillButtonUI.h"
#include "battle/skills/SkillPopup.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "engine/text/SpriteSet.h"
#include "engine/tween/Tweens.h"
#include "progression/upgrade/UpgradeDisplayPanel.h"
#include "progression/upgrade/UpgradeOffer.h"
#include "progression/upgrade/UpgradeScreen.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/offers/UserOfferPopup.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

// Used for the button's show event as well as for the ad request, so both carry the same placement
// name.
constexpr std::string_view AD_PLACEMENT = "Level_up_btn";
// The stat numbers stand still for the first second and count during the next, so they settle two
// seconds after a level-up.
constexpr float COUNT_DELAY = 1;
constexpr float COUNT_SECONDS = 1;
constexpr float LEVEL_SHAKE_SECONDS = 0.7f;
// Strength lies on z alone, so the shaken object rocks in the plane of the screen.
constexpr Tweens::Shake LEVEL_SHAKE{.strength = {0, 0, 30}, .vibrato = 10, .randomness = 90, .fadeOut = true};

VX_REGISTER(UpgradeMonsterPanel);

void UpgradeMonsterPanel::Describe(Fields& f) {
    f.Require("rawImage", rawImage);
    f.Require("upgradeScreen", upgradeScreen);
    f.Require("atkTxt", atkTxt);
    f.Require("healthText", healthText);
    f.Require("speedText", speedText);
    f.Require("critText", critText);
    f.Require("atkAddTxt", atkAddTxt);
    f.Require("healthAddText", healthAddText);
    f.Require("speedAddText", speedAddText);
    f.Require("critAddText", critAddText);
    f.Require("resourcesPanel", resourcesPanel);
    f.Require("feedx10Btn", feedx10Btn);
    f.Require("levelUpBtn", levelUpBtn);
    f.Require("evoBtn", evoBtn);
    f.Require("foodTmp", foodTmp);
    f.Require("coinTmp", coinTmp);
    f.Require("gemTmp", gemTmp);
    f.Require("feedx10Txt", feedx10Txt);
    f.Require("feedx10EffectTxt", feedx10EffectTxt);
    f.Require("feedEffect", feedEffect);
    f.Require("levelUpEffect", levelUpEffect);
    f.Require("nameTxt", nameTxt);
    f.Require("levelTxt", levelTxt);
    f.Require("levelIcons", levelIcons);
    f.Require("statAnimator", statAnimator);
    f.Require("adsTimeRemainTxt", adsTimeRemainTxt);
    f.Require("passiveMainIcon", passiveMainIcon);
    f.Require("passiveSubIcon", passiveSubIcon);
    f.Require("passiveName", passiveName);
    f.Require("passiveDes", passiveDes);
    f.Require("skillButtonUI", skillButtonUI);
    f.Require("lockSkillImg", lockSkillImg);
    f.Require("skillPopup", skillPopup);
    f.Require("followBtn", followBtn);
    f.Operation("OnClick_Feedx10", this, &UpgradeMonsterPanel::OnClick_Feedx10);
    f.Operation("OnClick_LevelUp", this, &UpgradeMonsterPanel::OnClick_LevelUp);
    f.Operation("OnClick_Evolute", this, &UpgradeMonsterPanel::OnClick_Evolute);
    f.Operation("OnClick_Follow", this, &UpgradeMonsterPanel::OnClick_Follow);
}

void UpgradeMonsterPanel::Validate() const {
    // UpdateSkills walks these lists by index with no bounds check, so their sizes must match the
    // constants.
    Expect(levelIcons.size() == LEGEND_BADGE + 1, "levelIcons: the badges of the three stages and the rare one");
    Expect(skillButtonUI.size() == SKILL_COUNT, "skillButtonUI: one for each of the two skills");
    Expect(lockSkillImg.size() == SKILL_COUNT, "lockSkillImg: one for each of the two skills");
}

void UpgradeMonsterPanel::OnEnable() {
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    // OnDisable undoes this with ResumeTopMenu; the two calls have to stay a pair, or the top menu
    // would be left in the wrong state.
    if (const auto gui = GuiManager::Instance()) gui->TempDisableTopMenu();
    SavedDataEvents& events = DataEvents();
    // All three balances lead to the same refresh, because the price of the next step may be in
    // any of them. The Remove calls in OnDisable have to match this list.
    events.foodChangedCallback.Add(this, &UpgradeMonsterPanel::UpdateButtons);
    events.coinChangedCallback.Add(this, &UpgradeMonsterPanel::UpdateButtons);
    events.diamondChangedCallback.Add(this, &UpgradeMonsterPanel::UpdateButtons);
    events.showAdsBtnCallback.Add(this, &UpgradeMonsterPanel::ShowAdsBtnFunc);
    events.updateAdsTimeRemain.Add(this, &UpgradeMonsterPanel::UpdateAdsTimeRemain);
}

void UpgradeMonsterPanel::OnDisable() {
    rawImage->texture = {};
    if (const auto gui = GuiManager::Instance()) gui->ResumeTopMenu();
    feedEffect->SetActive(false);
    SavedDataEvents& events = DataEvents();
    events.foodChangedCallback.Remove(this, &UpgradeMonsterPanel::UpdateButtons);
    events.coinChangedCallback.Remove(this, &UpgradeMonsterPanel::UpdateButtons);
    events.diamondChangedCallback.Remove(this, &UpgradeMonsterPanel::UpdateButtons);
    events.showAdsBtnCallback.Remove(this, &UpgradeMonsterPanel::ShowAdsBtnFunc);
    events.updateAdsTimeRemain.Remove(this, &UpgradeMonsterPanel::UpdateAdsTimeRemain);
}

// Worked out from the level on each call and not stored, so it is right straight after an
// evolution.
int UpgradeMonsterPanel::Stage() const {
    return DataConfigManager::Instance()->GetEvolutionLevel(data->id, data->level);
}

// The record and then the species data are set before the calls below, which read them. The old
// gains are hidden first, since they belong to the creature shown before.
void UpgradeMonsterPanel::Init(std::shared_ptr<UserMonsterDataRuntime> monster) {
    for (Label* add : {atkAddTxt.Get(), healthAddText.Get(), speedAddText.Get(), critAddText.Get()}) {
        add->GetObject().SetActive(false);
    }
    data = std::move(monster);
    rawData = DataConfigManager::Instance()->GetMonsterDataConfig(data->id);
    nameTxt->SetText(rawData.names.at(Stage()));
    // False shows the plain numbers: opening a creature is no level-up, so nothing counts up.
    UpdateStats(false);
    UpdateProgress();
    feedx10Btn->SetInteractable(true);
    UpdateButtons();
    // Switching off and on restarts the animation, since switching on an object that is already
    // active would change nothing.
    statAnimator->SetActive(false);
    statAnimator->SetActive(true);
    UpdateSkills();
    ResetFeedPool();
    UpdatePassiveSkill();
    UpdateFollow();
}

void UpgradeMonsterPanel::UpdateButtons(int /*val*/) {
    // The events are hooked up in OnEnable, so a balance can change before Init has given the
    // panel a creature. The value passed in is ignored, as the offer needs all three balances.
    if (!data) return;
    const UserDataRuntime& user = UserData();
    ApplyOffer(UpgradeOffer::For(*data, user.Food(), user.Coin(), user.Diamond()));
}

void UpgradeMonsterPanel::ApplyOffer(const UpgradeOffer& offer) {
    evoBtn->SetActive(offer.showEvolve);
    evoBtn->SetInteractable(offer.canEvolve);
    resourcesPanel->SetActive(offer.showCost);
    feedx10Btn->SetActive(offer.showFeed);
    levelUpBtn->SetActive(offer.showAd);
    // With no cost text there is no price to show, and the label keeps its last text and icon.
    if (!offer.costText.empty()) {
        using Currency = UpgradeOffer::Currency;
        feedx10Txt->SetSprites(offer.currency == Currency::Food   ? foodTmp
                               : offer.currency == Currency::Coin ? coinTmp
                                                                  : gemTmp);
        feedx10Txt->SetText(offer.costText);
    }
    // Remembered for ShowAdsBtnFunc, which gets no offer of its own and must not bring up a button
    // that this creature lacks.
    hasAdsBtn = offer.showAd;
    if (!offer.showAd) {
        adsTimeRemainTxt->GetObject().SetActive(false);
        return;
    }
    LogEvent("AdsReward_ShowButton", {{"Placement", std::string(AD_PLACEMENT)}});
    const auto scene = GameplaySceneManager::Instance();
    // Without a scene there is nobody to ask about the waiting time, so the ad counts as ready.
    // The button and the timer are opposites: while the button cannot be tapped, the remaining
    // time shows.
    const bool ready = !scene || scene->ShowBtnAds();
    levelUpBtn->SetInteractable(ready);
    adsTimeRemainTxt->GetObject().SetActive(!ready);
}

void UpgradeMonsterPanel::UpdateProgress() {
    // From the last level on there is no further step to price, so the icon is left alone.
    if (data->level < UpgradeOffer::MAX_LEVEL_INDEX) feedx10Txt->SetSprites(data->IsFoodCost() ? foodTmp : coinTmp);
    levelTxt->SetText(UpgradeOffer::LevelText(data->level));
}

// Ends the waiting state that ApplyOffer set up. It does nothing if the offer has no ad or the
// button can be tapped already.
void UpgradeMonsterPanel::ShowAdsBtnFunc() {
    if (!hasAdsBtn || levelUpBtn->IsInteractable()) return;
    levelUpBtn->SetInteractable(true);
    adsTimeRemainTxt->GetObject().SetActive(false);
}

void UpgradeMonsterPanel::UpdateAdsTimeRemain(int time) {
    adsTimeRemainTxt->SetText(Format("Time remaining: {0}s", time));
}

void UpgradeMonsterPanel::OnClick_Feedx10() {
    // Sound and vibration come before the checks, so a tap gets a response even when it buys
    // nothing.
    if (const auto audio = AudioManager::Instance()) audio->PlaySoundBtnUpgrade();
    VibrationExtension::VibFeedFoods();
    // Standing at a gate there is nothing left to pay for, so a second tap of a quick pair buys nothing.
    if (!data || data->CanEvo() || !data->CanUpgrade()) return;
    // One tap pays for all that is missing at once. Amount and currency are read before the
    // upgrade, because afterwards the record stands at its next step, which may cost something
    // else.
    const int remaining = UpgradeOffer::Remaining(*data);
    const bool isFood = data->IsFoodCost();
    UserDataRuntime& user = UserData();
    if ((isFood ? user.Food() : user.Coin()) < remaining) return;

    feedEffect->SetActive(false);
    // The negative sign makes the floating text read as a cost: 60 shows as -60.
    feedx10EffectTxt->SetText(std::to_string(-remaining));
    feedEffect->SetActive(true);
    const int levelBefore = data->level;
    user.UpgradeMonster(data->uniqueID, remaining);
    // `data` is the same record that UpgradeMonster changes, so comparing levels tells a real
    // level-up from a feed that only filled the bar up to a gate.
    if (data->level != levelBefore) UserData().xmasEventData.upgradeVornixCompleted = true;
    CelebrateLevelUp();
    // Payment comes after the celebration, which hides the buttons. The balance event then runs
    // UpdateButtons, which shows those that fit the new level; paying first would leave them
    // hidden.
    if (isFood) {
        user.AddFood(-remaining, "Upgrade");
    } else {
        user.AddCoin(-remaining, "Upgrade");
    }
}

void UpgradeMonsterPanel::OnClick_LevelUp() {
    if (!data) return;
    AdsController::Instance()->ShowReward(
        Guard([this] {
            // The creature may have been changed, or reached the end of its table, while the ad ran.
            if (!data || data->CanEvo() || !data->CanUpgrade()) return;
            if (const auto scene = GameplaySceneManager::Instance()) {
                // Restarts the wait until the next ad. It is set ahead of UpdateButtons, where
                // ApplyOffer asks the scene whether the ad button is ready.
                scene->timeShowBtnAds = FirebaseManager::Instance()->timeShowUpgradeAdsBtn;
            }
            const int levelBefore = data->level;
            // The ad pays for the whole remaining amount, so no balance is charged.
            UserData().UpgradeMonster(data->uniqueID, UpgradeOffer::Remaining(*data));
            if (data->level != levelBefore) UserData().xmasEventData.upgradeVornixCompleted = true;
            LogEvent("RewardDetail_UpLevel",
                     {{"ID_Monster", std::to_string(data->id)}, {"Level_Monster", std::to_string(data->level)}});
            CelebrateLevelUp();
            // No balance changes on this path, so no event refreshes the buttons that
            // CelebrateLevelUp has hidden, and it is done by hand.
            UpdateButtons();
            TryShowFoodOffer();
            FirebaseManager::Instance()->EventUpgradeAds();
        }),
        std::string(AD_PLACEMENT));
}

// Must run after the record has been raised, because the stats and the level text are read from
// it. It leaves the price and both buttons hidden, and the caller has to see that UpdateButtons
// runs afterwards.
void UpgradeMonsterPanel::CelebrateLevelUp() {
    ResetFeedPool();
    resourcesPanel->SetActive(false);
    feedx10Btn->SetActive(false);
    levelUpBtn->SetActive(false);
    if (const auto audio = AudioManager::Instance()) {
        audio->PlayProgressUpgrade();
        audio->PlayLevelUP();
    }
    VibrationExtension::VibUpgradeMonster();
    if (const auto scene = GameplaySceneManager::Instance()) scene->characterView->StartViewAction();
    // Clearing removes particles left from the last level-up, so that quick feeds do not pile up
    // effects.
    levelUpEffect->Stop();
    levelUpEffect->Clear();
    levelUpEffect->Play();
    statAnimator->SetActive(false);
    statAnimator->SetActive(true);
    Object* shaken = levelTxt->GetObject().Parent();
    Tweens::Kill(*shaken);
    // A shake that was cut short leaves the object tilted. It is set upright before the next one,
    // or the tilt would be taken as the new resting pose and grow with quick taps.
    shaken->SetLocalRotation(Quat(1, 0, 0, 0));
    Tweens::ShakeRotation(*shaken, LEVEL_SHAKE_SECONDS, LEVEL_SHAKE);
    UpdateStats(true);
    UpdateProgress();
}

void UpgradeMonsterPanel::TryShowFoodOffer() {
    UserDataRuntime& user = UserData();
    // Nothing is offered to a player who has bought the sale already or has no current food pack,
    // and such calls do not touch the counter.
    if (user.hasBuyAppleSale || user.currentFoodPackID < 0) return;
    // Starting from 0, the counter reaches 1, passes and is set back to 0, so each ad-paid level
    // gets this far.
    if (++user.upgradeMonsterAdsCounter != 1) return;
    user.upgradeMonsterAdsCounter = 0;
    const auto gui = GuiManager::Instance();
    if (!gui || !gui->userOfferPopupGroups) return;
    UserOfferPopupGroup& group = *gui->userOfferPopupGroups;
    // Checks that the list is long enough to hold the food offer before indexing it.
    if (std::ssize(group.userOfferPopups) <= UserOfferPopupGroup::FOOD_OFFER) return;
    UserOfferPopup& offer = *group.userOfferPopups[UserOfferPopupGroup::FOOD_OFFER];
    if (offer.IsActiveInHierarchy()) return;
    group.SetActive(true);
    offer.Show();
}

void UpgradeMonsterPanel::OnClick_Evolute() {
    if (!data) return;
    // The price is taken before UpEvoLevel, since a lookup afterwards would use the raised level.
    // The deductions further down rely on this copy.
    const EvoCost cost = DataConfigManager::Instance()->GetEvoCost(data->id, data->level);
    UserDataRuntime& user = UserData();
    const bool payable =
        (cost.coin > 0 && cost.coin <= user.Coin()) || (cost.diamond > 0 && cost.diamond <= user.Diamond());
    if (!payable || !data->CanEvo()) return;
    // The reveal shows the record as it stands, so the creature has to be evolved before the
    // display panel gets it.
    user.UpEvoLevel(data->uniqueID);
    if (const auto gui = GuiManager::Instance()) {
        gui->upgradeDisplayPanel->GetObject().SetActive(true);
        // The close action runs only when the player taps Next, so it holds its own reference to
        // the screen, not to this panel, and tests it then.
        gui->upgradeDisplayPanel->EvoluteMonsterAction(data, [screen = upgradeScreen] {
            if (screen) screen->ReturnUpgradePanel();
        });
    }
    if (cost.coin > 0) user.AddCoin(-cost.coin, "Evo");
    if (cost.diamond > 0) user.AddDiamond(-cost.diamond, "Evo");
    if (const auto scene = GameplaySceneManager::Instance()) scene->ChangeMonster(false);
    // The stage is the one just reached: a first evolution that brings the player's total to 3
    // logs af_evol_01_03.
    LogEventToBoth(Format("af_evol_{0:D2}_{1:D2}", Stage(), user.GetTotalMonsterEvo()));
}

// Plays the reveal for the creature as it stands, with no evolution and no payment, so the stats
// shown compare its current level with the one below.
void UpgradeMonsterPanel::TestEvolve() {
    if (!data) return;
    const auto gui = GuiManager::Instance();
    if (!gui) return;
    gui->upgradeDisplayPanel->GetObject().SetActive(true);
    gui->upgradeDisplayPanel->EvoluteMonsterAction(data, [screen = upgradeScreen] {
        if (screen) screen->ReturnUpgradePanel();
    });
}

void UpgradeMonsterPanel::OnClick_Follow() {
    if (!data) return;
    // Following goes by the unique id and not the species, as a player may own two creatures of
    // one species. UpdateFollow compares the same id, so the button stays hidden for this creature
    // when the panel is opened again.
    UserData().currentMonsterFollow = data->uniqueID;
    followBtn->GetObject().SetActive(false);
    if (const auto scene = GameplaySceneManager::Instance()) scene->ChangeMonster(true);
}

void UpgradeMonsterPanel::UpdateFollow() {
    followBtn->GetObject().SetActive(data->uniqueID != UserData().currentMonsterFollow);
}

// Finishes the tweens instead of dropping them: the numbers jump to their final values and the
// gains are hidden by their completion step. Stopping them halfway would leave a half-counted stat
// and its gain on show.
void UpgradeMonsterPanel::KillStatTweens() {
    for (Tween& tween : _statFx) tween.Complete();
    for (Tween& tween : _addFx) tween.Complete();
}

void UpgradeMonsterPanel::UpdateStats(bool canUpLevel) {
    // This has to come before any text is set, because finishing an old tween writes its own last
    // number into the same labels.
    KillStatTweens();
    if (canUpLevel && data->level > 0) return StatAddedEffect();
    // Level 0 has no level below it, so a feed that only fills a gate there shows its stats as they stand.
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const int level = std::clamp(data->level, 0, UpgradeOffer::MAX_LEVEL_INDEX);
    atkTxt->SetText(std::to_string(static_cast<int>(tables.GetAttackStat(data->id, level))));
    healthText->SetText(std::to_string(static_cast<int>(tables.GetHealthStat(data->id, level))));
    speedText->SetText(std::to_string(static_cast<int>(tables.GetSpeedStat(data->id, level))));
    critText->SetText(std::to_string(static_cast<int>(tables.GetCritStat(data->id, level))));
}

// Starts from the stats of the level below and counts to those of the current one. For 20 to 25
// the value climbs from 20 to 25 while the gain falls from +5 to +1 and then disappears.
void UpgradeMonsterPanel::StatAddedEffect() {
    KillStatTweens();
    // The lower bound of 1 keeps `level - 1` a valid level in the lookups below.
    const int level = std::clamp(data->level, 1, UpgradeOffer::MAX_LEVEL_INDEX);
    const std::array<StatKind, 4> kinds{StatKind::Attack, StatKind::Health, StatKind::Speed, StatKind::Crit};
    const std::array<Label*, 4> values{atkTxt.Get(), healthText.Get(), speedText.Get(), critText.Get()};
    const std::array<Label*, 4> adds{atkAddTxt.Get(), healthAddText.Get(), speedAddText.Get(), critAddText.Get()};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const MonsterDataConfig& species = rawData;
        const int from = static_cast<int>(species.Stat(level - 1, kinds[i]));
        const int to = static_cast<int>(species.Stat(level, kinds[i]));
        Label& value = *values[i];
        Label& add = *adds[i];
        value.SetText(std::to_string(from));
        // The callbacks refer to the labels themselves and not to the local arrays, so they stay
        // usable after this method returns. The tween is kept so that KillStatTweens can finish
        // it.
        _statFx[i] =
            Tweens::Value(value, from, to, COUNT_SECONDS, [&value](int shown) { value.SetText(std::to_string(shown)); })
                .SetDelay(COUNT_DELAY)
                .SetEase(Ease::Linear);
        const int gain = to - from;
        add.GetObject().SetActive(true);
        add.SetText("+" + std::to_string(gain));
        _addFx[i] =
            Tweens::Value(add, gain, 1, COUNT_SECONDS, [&add](int shown) { add.SetText("+" + std::to_string(shown)); })
                .SetDelay(COUNT_DELAY)
                .SetEase(Ease::Linear)
                .OnComplete([&add] { add.GetObject().SetActive(false); });
    }
}

// Expects at least two skills in the species data, as at() throws on a shorter list. At stage 1
// the lock is off the first skill, since 1 < 1 fails, and on the second, since 1 < 2 holds.
void UpgradeMonsterPanel::UpdateSkills() {
    const int stage = Stage();
    skillID1 = rawData.skills.at(0);
    skillID2 = rawData.skills.at(1);
    const std::array<int, SKILL_COUNT> ids{skillID1, skillID2};
    for (int i = 0; i < SKILL_COUNT; ++i) {
        skillButtonUI[i]->InitSkill(ids[i], skillPopup.Get(), data->id);
        skillButtonUI[i]->SetSkillName(false);
        if (const SkillDataSO* skill = DatasSO::Instance()->GetSkillAsset(ids[i])) {
            lockSkillImg[i]->SetSprite(skill->GetSkillIcon(data->id));
        }
        // The first skill opens at the first evolution, the second at the second.
        lockSkillImg[i]->SetActive(stage < i + 1);
    }
    const bool isRare = rawData.rarity != 0;
    for (int badge = 0; badge <= LEGEND_BADGE; ++badge) {
        // Rarity overrides the stage: a rare creature shows the last badge and no other.
        levelIcons[badge]->SetActive(isRare ? badge == LEGEND_BADGE : badge == stage);
    }
}

void UpgradeMonsterPanel::UpdatePassiveSkill() {
    // Only the first passive of the species is shown, and a species without one would throw here.
    ShowPassiveSkill(&DatasSO::Instance()->GetPassiveSkillDataRuntime(rawData.passives.at(0)), *passiveName,
                     *passiveDes, *passiveMainIcon, *passiveSubIcon);
}

void UpgradeMonsterPanel::ResetFeedPool() {
    UserData().cachedCount = 0;
    for (const Ref<Object>& feed : feeds) {
        if (!feed) continue;
        // Tweens end before the object returns to the pool; otherwise they would go on moving it
        // after it had been handed out for another use.
        Tweens::KillWithComponents(*feed);
        Pool::Despawn(*feed);
    }
    feeds.clear();
}

void UpgradeMonsterPanel::AddFeed(Object& feed) {
    // An object listed twice would be returned to the pool twice by ResetFeedPool.
    for (const Ref<Object>& held : feeds) {
        if (held.Get() == &feed) return;
    }
    feeds.emplace_back(&feed);
}

// Only forgets the object and leaves it alive, so ResetFeedPool no longer returns it to the pool.
void UpgradeMonsterPanel::RemoveFeed(Object& feed) {
    std::erase_if(feeds, [&feed](const Ref<Object>& held) { return held.Get() == &feed; });
}

void UpgradeMonsterPanel::PushEventUpgrade() const {
    if (!data) return;
    // The level is logged as stored, counted from 0: level 7 with a total of 12 gives
    // af_MonsterUpgrade_007_12, while the creature's list card reads 8.
    LogEvent(Format("af_MonsterUpgrade_{0:D3}_{1:D2}", data->level, UserData().GetTotalMonsterUpgraded()));
}

void UpgradeMonsterPanel::ShowTutUpgrade(Action otherAction) {
    const auto gui = GuiManager::Instance();
    // With no GUI there is nothing to point at, so the follow-up runs at once and the sequence
    // that waits for it can go on.
    if (!gui) return Call(otherAction);
    gui->tutBase->Show(*feedx10Btn, std::move(otherAction));
}

// Leads the player to an evolution one tap at a time. While only the feed button shows, it points
// there and calls itself again afterwards; once only the evolve button shows, it points at that
// and ends. With both or neither showing it does nothing.
void UpgradeMonsterPanel::ShowTutEvo() {
    const auto gui = GuiManager::Instance();
    if (!gui) return;
    const bool feed = feedx10Btn->IsActive();
    const bool evolve = evoBtn->IsActive();
    if (feed && !evolve) {
        gui->tutBase->Show(*feedx10Btn, Guard([this] { ShowTutEvo(); }));
    } else if (!feed && evolve) {
        gui->tutBase->Show(*evoBtn);
    }
}

}  // namespace vx
