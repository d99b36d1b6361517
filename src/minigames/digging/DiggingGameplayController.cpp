/*
 * Runs the dig field: it turns taps into a selected site, offers what that site's state allows,
 * and carries each dig from start to claimed reward. The saved records decide what happens, and
 * the site objects are told to follow them. A site goes from Normal to IsDigging, IsDugUnClaim and
 * IsDugClaimed. Init must come first, since it supplies the records and restores digs under way.
 * Offers are answered through callbacks that may run much later, so these test the record again
 * before they change it.
 */
#include "minigames/digging/DiggingGameplayController.h"

#include "base/Log.h"
#include "core/data/DatasSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/save/records/UserDataRuntime.h"
#include "core/services/RealTimeCounter.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "minigames/digging/DiggingDataSO.h"
#include "minigames/digging/DiggingInputReciveUI.h"
#include "minigames/digging/DiggingRules.h"
#include "minigames/digging/DiggingSceneManager.h"
#include "minigames/digging/DiggingScreen.h"
#include "minigames/digging/DiggingSite.h"
#include "minigames/digging/DiggingUIController.h"
#include "progression/achievements/AchievementHandler.h"
#include "shop/ads/AdsController.h"

namespace vx {

namespace {

constexpr std::string_view PLACEMENT = "Digging";
constexpr std::string_view TICKET_AD = "digging_ticket";
constexpr std::string_view REDUCE_TIME_AD = "Digging_ReduceTime";

DiggingScreen& Screen() {
    return *DiggingSceneManager::Instance()->diggingUIController->diggingScreen;
}

const DiggingDataSO& Table() {
    return *DatasSO::Instance()->diggingDataSO;
}

// Equipment is given as one piece whatever the amount, and only an expiring piece gets a lifetime.
// The currencies carry the placement name along with the amount.
void Grant(const DiggingReward& reward, int amount) {
    UserDataRuntime& user = UserData();
    switch (reward.bagAssetType) {
        case BagAssetType::Item: user.bag.AddItem(reward.rewardID, amount); break;
        case BagAssetType::Equipment:
            user.bag.AddEquipment(reward.rewardID, reward.isExpired,
                                  reward.isExpired ? TimeSpan::FromMinutes(reward.duration) : TimeSpan());
            break;
        case BagAssetType::Coin: user.AddCoin(amount, PLACEMENT); break;
        case BagAssetType::Diamond: user.AddDiamond(amount, PLACEMENT); break;
        case BagAssetType::Food: user.AddFood(amount, PLACEMENT); break;
        // The table refuses eggs.
        case BagAssetType::Egg: break;
    }
}

}  // namespace

VX_REGISTER(DiggingGameplayController);

void DiggingGameplayController::Describe(Fields& f) {
    f.Require("diggingSites", diggingSites);
    f.Require("diggingSiteHolder", diggingSiteHolder);
}

void DiggingGameplayController::Validate() const {
    Expect(std::ssize(diggingSites) == DiggingDataSO::SITE_COUNT, "needs the {} sites of the field",
           DiggingDataSO::SITE_COUNT);
    // A tap finds its site by the cell that it falls in.
    for (int i = 0; i < std::ssize(diggingSites); ++i) {
        // Both the parent and the local position count, because taps are resolved in the holder's
        // own space. A site standing elsewhere would be drawn in one cell and answer to another.
        const Object& site = diggingSites[i]->GetObject();
        const Vec3 center = DiggingRules::SiteCenter(i);
        Expect(site.Parent() == diggingSiteHolder.Get() && glm::distance(site.LocalPosition(), center) < 0.01f,
               "site {} must stand on the holder at ({}, {})", i, center.x, center.z);
    }
}

// Keeps a pointer to the caller's record, which must therefore outlive the use of this controller.
// Every later change to a site is written through it.
void DiggingGameplayController::Init(DiggingDataRuntime& diggingDataRuntime) {
    _diggingDataRuntime = &diggingDataRuntime;
    // No site is selected yet, so the first tap on any cell counts as a new selection.
    _column = _row = -1;
    _cam = Camera::Main();
    std::vector<DiggingSiteData>& records = diggingDataRuntime.diggingSiteDatas;
    // No records means a field not dug yet, so the count of digs starts again at 0 and the first
    // one takes the first setting.
    if (records.empty()) diggingDataRuntime.diggingTime = 0;
    // A record cut short by an old save gets fresh sites for the ones that it lacks.
    records.resize(diggingSites.size());
    for (int i = 0; i < std::ssize(diggingSites); ++i) {
        DiggingSite& site = *diggingSites[i];
        site.Init(i, records[i], Guard([this](int x) { OnStartDigging(x); }),
                  Guard([this](int x) { OnStopDigging(x); }), Guard([this](int x) { OnClaimDigging(x); }));
        // A saved dig goes on towards its saved end time. It is begun as not new, so the
        // achievement is not counted again each time the field opens.
        if (records[i].diggingSiteState == DiggingSiteState::IsDigging) {
            site.ResumeDigging(records[i].doneDiggingTime);
            BeginDigging(i, false);
        }
    }
    // Taps are connected last, when each site has its record and callbacks.
    Screen().diggingReciveUI->Init(Guard([this] { OnClick_DiggingSite(); }));
}

void DiggingGameplayController::OnDestroy() {
    // On shutdown the counter may be gone before this object, and then there is nothing to
    // unsubscribe from.
    if (!RealTimeCounter::CheckIfExist()) return;
    for (const Ref<DiggingSite>& site : diggingSites) {
        // Sites may have been destroyed first, so empty references are passed over.
        if (site) StopUpdates(*site);
    }
}

// Tests for the counter itself as well, because it is also called outside of teardown. Calling it
// for a site that is not subscribed is expected: BeginDigging does so for each new dig.
void DiggingGameplayController::StopUpdates(DiggingSite& site) {
    if (RealTimeCounter::CheckIfExist()) {
        RealTimeCounter::Instance()->RemoveEventCounterCallBack(&site, &DiggingSite::OnDiggingUpdate);
    }
}

// Gives -1 while nothing is selected; callers test for it before using the index.
int DiggingGameplayController::SelectedSite() const {
    return DiggingRules::IsValidXY(_column, _row) ? DiggingRules::SiteIndex(_column, _row) : -1;
}

void DiggingGameplayController::OnClick_DiggingSite() {
    OnClick_DiggingSite(Screen().diggingReciveUI->LastPosition());
}

void DiggingGameplayController::OnClick_DiggingSite(Vec2 screenPoint) {
    // The camera found in Init may have gone or not existed yet, so it is looked up again, and
    // without one the tap is ignored.
    if (!_cam) _cam = Camera::Main();
    if (!_cam) return;
    // Only this object's own layer is hit, so other things in front of the field do not take the
    // tap.
    const auto hit = Physics::Raycast(_cam->ScreenRay(screenPoint), TAP_REACH, LayerMask::Of(GetObject().layer), true);
    if (!hit) return;
    // The hit is moved into the holder's space, where the cells are laid out, so the field may be
    // placed or turned freely in the world.
    const Vec2i cell = DiggingRules::CellAt(diggingSiteHolder->ToLocal(hit->point));
    SelectSite(cell.x, cell.y);
}

void DiggingGameplayController::SelectSite(int column, int row) {
    // Tapping the selected site again leaves the selection alone but still opens its popup, which
    // lets a player return to an offer just closed.
    if (column != _column || row != _row) {
        // The old site is released before the column and row change, since SelectedSite reads
        // them.
        if (const int old = SelectedSite(); old >= 0) diggingSites[old]->UnSelectedSite();
        _column = column;
        _row = row;
        const int x = SelectedSite();
        const DiggingSiteData& record = _diggingDataRuntime->diggingSiteDatas[x];
        diggingSites[x]->OnSelectedSite(record.diggingSiteState, record.rewardID, record.ammount, record.bagAssetType);
    }
    ShowDiggingPopupSite();
}

// The record's state, not the site object, decides what a tap does. A claimed site offers nothing.
void DiggingGameplayController::ShowDiggingPopupSite() {
    const int x = SelectedSite();
    if (x < 0) return;
    switch (_diggingDataRuntime->diggingSiteDatas[x].diggingSiteState) {
        case DiggingSiteState::Normal: ShowDigCost(x); break;
        case DiggingSiteState::IsDigging: ShowReduceTime(x); break;
        case DiggingSiteState::IsDugUnClaim: diggingSites[x]->ClampDigging(); break;
        case DiggingSiteState::IsDugClaimed: break;
    }
}

void DiggingGameplayController::ShowDigCost(int x) {
    const std::vector<DiggingSetting>& settings = Table().diggingSettings;
    const int count = _diggingDataRuntime->diggingTime;
    // The count of digs started is the index of the setting: the first dig reads entry 0, and with
    // 16 entries a count of 16 is refused with a log line.
    if (count < 0 || count >= std::ssize(settings)) {
        Log::Error("Digging: no setting for dig {} of the day", count);
        return;
    }
    // Copied, so that the callbacks below own their terms rather than refer to the table.
    const DiggingSetting setting = settings[count];
    // The ad is offered only to a player who cannot pay: at a cost of 50, 49 coins lead to the ad
    // and exactly 50 to the price.
    const bool isAds = UserData().Coin() < setting.cost;
    Screen().ShowDigCostPopup(isAds, setting.cost, setting.duration, Guard([this, x, isAds, setting] {
                                  // What the popup offered may no longer hold once it is answered.
                                  const auto stillOpen = [this, x, count = _diggingDataRuntime->diggingTime] {
                                      // The count is captured when the popup is answered. After an
                                      // ad, a site no longer Normal or a count moved from 3 to 4
                                      // means that the terms belong to another dig, and nothing
                                      // starts.
                                      return _diggingDataRuntime->diggingSiteDatas[x].diggingSiteState ==
                                                 DiggingSiteState::Normal &&
                                             _diggingDataRuntime->diggingTime == count;
                                  };
                                  if (!isAds) {
                                      // Coins may have been spent since the offer was made, so the
                                      // balance is tested again right before it is charged.
                                      if (!stillOpen() || UserData().Coin() < setting.cost) return;
                                      UserData().AddCoin(-setting.cost, PLACEMENT);
                                      StartDig(x, setting.duration);
                                      return;
                                  }
                                  // This way costs no coins. The dig starts from the ad's
                                  // callback, and only after the same check has been repeated.
                                  AdsController::Instance()->ShowReward(Guard([this, x, setting, stillOpen] {
                                                                            if (stillOpen())
                                                                                StartDig(x, setting.duration);
                                                                        }),
                                                                        std::string(TICKET_AD));
                              }));
}

// Charges nothing; the caller has settled the price by now. The end is saved as a point in time
// rather than a remaining length, so Init can resume the dig after any absence.
void DiggingGameplayController::StartDig(int x, float minutes) {
    DiggingSiteData& record = _diggingDataRuntime->diggingSiteDatas[x];
    record.diggingSiteState = DiggingSiteState::IsDigging;
    record.doneDiggingTime = RealTimeCounter::Now().AddMinutes(minutes);
    diggingSites[x]->StartDigging(record.doneDiggingTime);
    // Counts digs started, despite its name, and so moves the next offer on to the next setting.
    ++_diggingDataRuntime->diggingTime;
}

// The hour test made here only chooses the popup's wording; OnTimeAdWatched makes its own.
void DiggingGameplayController::ShowReduceTime(int x) {
    Screen().ShowDigReduceTimePopup(Guard([this, x] {
                                        AdsController::Instance()->ShowReward(Guard([this, x] { OnTimeAdWatched(x); }),
                                                                              std::string(REDUCE_TIME_AD));
                                    }),
                                    diggingSites[x]->IsLessThanHourToComplete());
}

void DiggingGameplayController::OnTimeAdWatched(int x) {
    // The dig may have ended while the ad played.
    if (_diggingDataRuntime->diggingSiteDatas[x].diggingSiteState != DiggingSiteState::IsDigging) return;
    // Tested again because time went on during the ad. A dig offered a halving at 61 minutes may
    // have 59 left by now, and is then finished.
    if (diggingSites[x]->IsLessThanHourToComplete()) {
        OnInstantlyCompleteDiggingSite(x);
    } else {
        OnReduceDiggingTime(x);
    }
}

void DiggingGameplayController::OnStartDigging(int x) {
    BeginDigging(x, true);
}

// Shared by new and resumed digs, which differ only in the achievement. Both end with the site
// subscribed to the counter exactly once.
void DiggingGameplayController::BeginDigging(int x, bool isNew) {
    _diggingDataRuntime->diggingSiteDatas[x].diggingSiteState = DiggingSiteState::IsDigging;
    if (isNew) AchievementHandler::OnPerformAchievementQuest(AchievementType::DigSlot, 1);
    DiggingSite& site = *diggingSites[x];
    site.SetDiggingSiteIsDigging();
    // Subscribing twice would count down twice.
    StopUpdates(site);
    RealTimeCounter::Instance()->AddEventCounterCallBack(&site, &DiggingSite::OnDiggingUpdate);
}

// Ends the dig but pays nothing; the reward waits for the claim. The site leaves the counter here,
// so it is not updated further.
void DiggingGameplayController::OnStopDigging(int x) {
    _diggingDataRuntime->diggingSiteDatas[x].diggingSiteState = DiggingSiteState::IsDugUnClaim;
    DiggingSite& site = *diggingSites[x];
    site.SetDiggingSiteIsDugUnClaim();
    StopUpdates(site);
}

void DiggingGameplayController::OnClaimDigging(int x) {
    DiggingSiteData& record = _diggingDataRuntime->diggingSiteDatas[x];
    // Only a finished, unclaimed site pays, so a repeated claim does nothing.
    if (record.diggingSiteState != DiggingSiteState::IsDugUnClaim) return;
    // Changed before the draw and the payment, so a claim arriving during either is turned away by
    // the check above.
    record.diggingSiteState = DiggingSiteState::IsDugClaimed;
    const DiggingReward& reward = Table().GetRandomReward(Random::Shared());
    const int amount = reward.GetRewardAmmount(Random::Shared());
    // The outcome is kept in the record, because SelectSite hands it to the site again whenever a
    // claimed one is selected.
    record.rewardID = reward.rewardID;
    record.bagAssetType = reward.bagAssetType;
    // The amount drawn, not the table's base amount, so what is shown later matches what was paid.
    record.ammount = amount;
    Grant(reward, amount);
    diggingSites[x]->SetDiggingSiteIsDugClaimed(record.rewardID, amount, record.bagAssetType);
    Screen().ShowDigRewardPopup(record.rewardID, amount, static_cast<int>(record.bagAssetType));
}

// The site works out the new end, and the record copies it. Without the copy a reopened field
// would resume with the old, longer time.
void DiggingGameplayController::OnReduceDiggingTime(int x) {
    DiggingSite& site = *diggingSites[x];
    site.ReduceTimeDiggingInHalf();
    _diggingDataRuntime->diggingSiteDatas[x].doneDiggingTime = site.TimeCompleteDig();
}

// Moves the end to the present in both the record and the site, then finishes the dig directly
// instead of waiting for a counter update.
void DiggingGameplayController::OnInstantlyCompleteDiggingSite(int x) {
    _diggingDataRuntime->diggingSiteDatas[x].doneDiggingTime = RealTimeCounter::Now();
    diggingSites[x]->ResumeDigging(RealTimeCounter::Now());
    OnStopDigging(x);
}

}  // namespace vx
