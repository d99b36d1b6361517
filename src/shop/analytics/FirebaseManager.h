#pragma once

#include <string_view>

#include "core/save/records/UserOffer.h"
#include "core/template/Singleton.h"
#include "platform/services/Analytics.h"
#include "shop/analytics/FirebaseCached.h"

namespace vx {

class RemoteConfig;
enum class FetchCompletion;
struct StoreProduct;
struct StorePurchase;

/// Sends the analytics events that depend on counters, holds the remote configuration, and applies the rules of the
/// NPCs that are checkpoints. It outlives scene loads. For other events see Events.h.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    static constexpr std::size_t INTER_CHECKPOINT_COUNT = 4;
    static constexpr const char* DEFAULT_PLACEMENT = "Shop";

    /// The player's consent to collection and to personalised ads.
    bool isTrackingEnable = true;

    /// The scene gives these, and the remote configuration replaces them. Times are in seconds.
    float timeShowInters = 0;
    float timeShowUpgradeAdsBtn = 30;
    bool showOpenAds = true;
    /// NPCs, as "number_world_room".
    std::vector<std::string> checkPoints = std::vector<std::string>(UserOffer::CHECKPOINT_COUNT);
    std::vector<std::string> interCheckPoints = std::vector<std::string>(INTER_CHECKPOINT_COUNT);
    UserOfferID userFreeOffer, userReward1Offer, userReward2Offer, userIap1Offer, userIap2Offer;

    FirebaseCached firebaseCached;
    /// Reported with the next purchase. A screen sets it before it buys.
    std::string PlacementIAP = DEFAULT_PLACEMENT;

    /// Starts the analytics service and then the fetch of the remote configuration, and returns at once.
    void InitRemoteConfig();
    /// The analytics service is ready; the fetch may still be under way.
    bool initDone() const { return _initDone; }
    bool initFailed() const { return _initFailed; }
    bool IsShowOpenAds() const { return showOpenAds; }
    /// Takes the tunings and offers from a fetched configuration; what it lacks or cannot fill stays as it was.
    void Apply(const RemoteConfig& remoteConfig);

    /// The sessions started and the days played, as the events that carry them write them.
    static std::string SessionCount();
    static std::string DayCount();

    void LoadCachedCheckpoint();
    void SaveCachedCheckpoint() const;
    void ClearCachedCheckpoint();

    /// The checkpoint rules, for the start and for the end of an interaction with an NPC.
    void ChangeTimeShowInter(std::string_view id);
    void ShowPopupOffer(std::string_view id);
    void Event_StartBattleCheckPoint(std::string_view id);
    void Event_EndBattleCheckPoint(std::string_view id);

    // Progress.
    void SessionStartEvent();
    /// Sent once ever for each number.
    void Event_OpenGame(int cp);
    void Event_StartQuest(int id, int step) const;
    /// The reports expect the same name as for the start.
    void Event_EndQuest(int id, int step) const { Event_StartQuest(id, step); }
    void Event_Interact(std::string_view event_name, int id) const;
    void Event_LogCheckPoint(std::string_view id);
    void Event_Checkpoint_Af(std::string_view id) const;
    void Event_BattleStart();
    void Event_BattleWin();
    void Event_BattleLose();
    void Event_LogSessionBattleStart(int value) const;

    // Currencies, ads and purchases.
    void Event_EarnVirtualCurrency(std::string_view currency, int value, std::string_view placement) const;
    /// The value is negative or 0.
    void Event_SpendVirtualCurrency(std::string_view currency, int value, std::string_view placement) const;
    void EventUpgradeAds();
    void EventInters();
    void EventRewarded();
    /// The store calls it for each completed purchase.
    void Event_IAP(const StoreProduct& product, const StorePurchase& purchase);
    void Event_FirstIAP();
    /// Sends the product's own event, if it has one, and adds its price to the money spent.
    void PushFirebaseEvents(const StoreProduct& product);
    /// Counts a sending of that purchase event, from 1.
    static int GetRebuyCount(std::string_view key);

    // Minigames.
    void EventMinigameSort();
    void EventMinigameRace();
    void EventMinigameFish();
    void Event_FishingInteract();
    void Event_ClickChooseMinigame(std::string_view name) const;
    void Event_UnlockMinigame(std::string_view name) const;
    void Event_MonsterRaceStart(int level) const { LogRace("Race_Start", level); }
    void Event_MonsterRaceWin(int level) const { LogRace("Race_Win", level); }
    void Event_MonsterRaceLose(int level) const { LogRace("Race_Lose", level); }
    void Event_MonsterRaceRevive(int level) const { LogRace("Race_Revive", level); }
    void Event_MonsterRaceXClaim(int level) const { LogRace("Race_Xclaim", level); }
    void Event_MonsterRaceDie(int level) const { LogRace("Race_Die", level); }

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnCreatedSingleton() override;
    void OnUpdate() override;
    void OnDependenciesChecked(DependencyStatus dependencyStatus);
    void OnFetched(FetchCompletion completion);
    Routine IEReportPurchase(StoreProduct product, StorePurchase purchase);

    const UserOfferID& OffersOf(UserType type) const;
    /// False when it had been reported already.
    bool LogBattleCheckPoint(std::vector<std::string>& reported, std::string_view phase, std::string_view id);
    /// Raises a counter, saves it, and at one of the milestones sends the pattern with the new count.
    void Count(int& counter, std::initializer_list<int> milestones, std::string_view pattern,
               void (*send)(std::string_view));
    void CountAdOfTheDay(int& counter, std::string_view pattern);
    static void LogRace(std::string_view event, int level);
    static std::string PlayTimeCount();

    bool _initDone = false;
    bool _initFailed = false;
};

}  // namespace vx
