/*
 * Builds the names and parameters of the progress, currency, ad and minigame events from the saved
 * counters. Milestone events go through Count, which raises a counter, sends only at listed values
 * and saves. Ads also have counters for the day, which SessionStartEvent clears when the date
 * changes. That event therefore has to come before the others of a session, or they would carry
 * the old session and day.
 */
#include "base/Format.h"
#include "core/save/SavedData.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

// This key and the next stand apart from the counters' JSON text, so ClearCachedCheckpoint does
// not reset them.
constexpr std::string_view SESSION_KEY = "c_session";
constexpr std::string_view MINIGAME_UNLOCK_KEY = "c_minigame_unlock";
constexpr int DETAILED_SESSIONS = 5;
constexpr int MINUTES_BETWEEN_MARKS = 30;
constexpr float SECONDS_PER_TIME_COUNT = 1200;
constexpr int REPORTED_ADS_A_DAY = 5;
// Compared with totalDay, which counts days with a session and not days since the first one: 4 is
// the fourth day played, however long the gaps.
constexpr auto DAYS_WITH_AD_REPORTS = {1, 2, 4};
constexpr auto BATTLE_MILESTONES = {1, 3, 5, 10, 15, 20, 30};
constexpr auto MINIGAME_MILESTONES = {1, 2, 3, 5, 8, 10};

bool Holds(const auto& numbers, int number) {
    return std::ranges::count(numbers, number) > 0;
}

void LogCurrency(std::string_view event, std::string_view currency, int value, std::string_view placement) {
    LogEvent(event, {{"currency", currency}, {"value", ToText(value)}, {"item_name", placement}});
}

}  // namespace

void FirebaseManager::SessionStartEvent() {
    SettingsStore& settings = Platform::Get().settings;
    const int session = settings.GetInt(SESSION_KEY);
    if (session == 0) LogEvent("First_Open_Detail");
    // Counted from 0, so sessions 0 to 4 send the detailed event, and the stored number then stays
    // at 5.
    if (session < DETAILED_SESSIONS) {
        LogEvent("Session_Start_Detail", {{"total_session", ToText(session)}});
        settings.SetInt(SESSION_KEY, session + 1);
    }
    FirebaseCached& cached = firebaseCached;
    // Raised before it is sent, so with fresh counters the first session is 1 here but 0 in the
    // detailed event.
    LogEvent("Session_Start", {{"session", ToText(++cached.sessionStart)}});

    const DateTime now = Platform::Get().GetClock().DeviceNow();
    const std::tuple today(now.Day(), now.Month(), now.Year());
    // The tie holds references, so assigning to lastDay writes the new date into the counters. Any
    // difference counts as a new day, even a device clock set back.
    if (auto lastDay = std::tie(cached.currentD, cached.currentM, cached.currentY); lastDay != today) {
        lastDay = today;
        cached.totalRewardedDay = cached.totalIntersDay = 0;
        LogEvent("Days_Played", {{"total", ToText(++cached.totalDay)}});
    }
    SaveCachedCheckpoint();
}

void FirebaseManager::OnUpdate() {
    std::vector<int>& marks = firebaseCached.timeCountCacheds;
    // The next mark lies 30 minutes after the last one saved: an empty list gives 30, and a list
    // ending in 60 gives 90. As the marks are kept between runs, a later run does not report 30
    // again but waits for the next mark.
    const int timeCheck = (marks.empty() ? 0 : marks.back()) + MINUTES_BETWEEN_MARKS;
    if (Time::RealNow() / 60 < timeCheck || Holds(marks, timeCheck)) return;
    LogEvent("TimeSS_Count", {{"TimeCount", ToText(timeCheck)}});
    marks.push_back(timeCheck);
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_OpenGame(int cp) {
    if (Holds(firebaseCached.openGame_checkpoints, cp)) return;
    firebaseCached.openGame_checkpoints.push_back(cp);
    SaveCachedCheckpoint();
    LogEvent(Format("TVQ_CP{0:D2}", cp));
}

void FirebaseManager::Event_StartQuest(int id, int step) const {
    if (id < 0 || step < 0) return;
    // Quest 3 at step 12 becomes Quest_Start_03_12, for its end as well as its start.
    LogEvent(Format("Quest_Start_{0:D2}_{1:D2}", id, step), {{"Day", ToText(firebaseCached.totalDay)},
                                                             {"BattleStart", ToText(firebaseCached.battleStart)},
                                                             {"Session", ToText(firebaseCached.sessionStart)},
                                                             {"Timecount", PlayTimeCount()}});
}

void FirebaseManager::Event_Interact(std::string_view event_name, int id) const {
    // Opponent goes out as a number, unlike the day beside it; wrapping it in ToText would change
    // the type of the parameter.
    LogEvent(event_name, {{"Opponent", id}, {"Day", ToText(firebaseCached.totalDay)}});
}

void FirebaseManager::Event_LogCheckPoint(std::string_view id) {
    // Sent later as IDOpponent with a purchase.
    firebaseCached.lastPoint = id;
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_Checkpoint_Af(std::string_view id) const {
    SendAttributionEvent(Format("af_checkpoint_{0}", id));
}

void FirebaseManager::Event_BattleStart() {
    // This goes out before Count raises the counter, hence the added 1. With 4 battles stored, the
    // total here is 5, and Count then reaches the milestone 5 and sends af_StartBattle_005.
    LogEvent("Battle_Start",
             {{"total", ToText(firebaseCached.battleStart + 1)}, {"Day", ToText(firebaseCached.totalDay)}});
    Count(firebaseCached.battleStart, BATTLE_MILESTONES, "af_StartBattle_{0:D3}", SendAttributionEvent);
}

void FirebaseManager::Event_BattleWin() {
    Count(firebaseCached.battleWin, BATTLE_MILESTONES, "af_WinBattle_{0:D3}", SendAttributionEvent);
}

void FirebaseManager::Event_BattleLose() {
    Count(firebaseCached.battleLose, BATTLE_MILESTONES, "af_LoseBattle_{0:D3}", SendAttributionEvent);
}

void FirebaseManager::Event_LogSessionBattleStart(int value) const {
    LogEvent("Sessions", {{"Battle_Start", ToText(value)}});
}

void FirebaseManager::Event_EarnVirtualCurrency(std::string_view currency, int value,
                                                std::string_view placement) const {
    LogCurrency("Earn_Virtual_Currency", currency, value, placement);
}

void FirebaseManager::Event_SpendVirtualCurrency(std::string_view currency, int value,
                                                 std::string_view placement) const {
    LogCurrency("Spend_Virtual_Currency", currency, value, placement);
}

void FirebaseManager::EventUpgradeAds() {
    Count(firebaseCached.totalUpgradeAds, {1, 3, 5, 8, 10, 15}, "af_UpgradeByAds_{0:D3}", LogEventToBoth);
}

void FirebaseManager::EventInters() {
    // One ad can send two names, as the lifetime and daily counts are separate. The very first ad,
    // on day 1, sends af_inters_total_01 and af_inters_day_01_00.
    Count(firebaseCached.totalInters, {1, 2, 3, 4, 5}, "af_inters_total_{0:D2}", LogEventToBoth);
    CountAdOfTheDay(firebaseCached.totalIntersDay, "af_inters_day_{0:D2}_{1:D2}");
}

void FirebaseManager::EventRewarded() {
    // The milestones begin at 2, so the first rewarded ad sends no total.
    Count(firebaseCached.totalRewarded, {2, 3, 4, 5, 7, 10}, "af_rewards_total_{0:D2}", LogEventToBoth);
    CountAdOfTheDay(firebaseCached.totalRewardedDay, "af_Rewards_Day_{0:D2}_{1:D2}");
}

void FirebaseManager::EventMinigameSort() {
    Count(firebaseCached.PlayMinigameSort, MINIGAME_MILESTONES, "af_minigame_00_{0:D2}", LogEventToBoth);
}

void FirebaseManager::EventMinigameRace() {
    Count(firebaseCached.PlayMinigameRace, MINIGAME_MILESTONES, "af_minigame_02_{0:D2}", LogEventToBoth);
}

void FirebaseManager::EventMinigameFish() {
    Count(firebaseCached.PlayMinigameFish, MINIGAME_MILESTONES, "af_minigame_03_{0:D2}", LogEventToBoth);
}

void FirebaseManager::Event_FishingInteract() {
    // Sends the count before raising it, so the first interaction on fresh counters reports 0.
    LogEvent("Fishing_Interact", {{"LevelFishing", ToText(firebaseCached.levelFishing++)}});
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_ClickChooseMinigame(std::string_view name) const {
    LogEvent("Click_Choose_MiniGame", {{"name_minigame", name}});
}

void FirebaseManager::Event_UnlockMinigame(std::string_view name) const {
    SettingsStore& settings = Platform::Get().settings;
    const int index = settings.GetInt(MINIGAME_UNLOCK_KEY);
    // The index is the number of unlocks reported before this one.
    LogEvent("Unlock_Minigame", {{"name_minigame", name}, {"unlock_index", ToText(index)}});
    settings.SetInt(MINIGAME_UNLOCK_KEY, index + 1);
}

void FirebaseManager::LogRace(std::string_view event, int level) {
    // Pads to two digits: 7 becomes 07, and 12 stays 12.
    LogEvent(event, {{"LevelRace", Format(level <= 9 ? "0{0}" : "{0}", level)}});
}

void FirebaseManager::Count(int& counter, std::initializer_list<int> milestones, std::string_view pattern,
                            void (*send)(std::string_view)) {
    // Only an exact match with the raised counter sends. With the battle milestones, going from 9
    // to 10 sends a name ending in 010, and going from 10 to 11 sends nothing.
    if (Holds(milestones, ++counter)) send(Format(pattern, counter));
    // Saved even when nothing was sent, or the counts between milestones would be lost with the
    // run.
    SaveCachedCheckpoint();
}

void FirebaseManager::CountAdOfTheDay(int& counter, std::string_view pattern) {
    // On other days the counter is not even raised, so it is no general count of the day's ads.
    if (!Holds(DAYS_WITH_AD_REPORTS, firebaseCached.totalDay)) return;
    // The name holds the ad's number and then the day counted from 0: the third ad on the second
    // day played ends in 03_01. From the sixth ad on, the counter still rises but nothing is sent.
    if (++counter <= REPORTED_ADS_A_DAY) LogEventToBoth(Format(pattern, counter, firebaseCached.totalDay - 1));
    SaveCachedCheckpoint();
}

std::string FirebaseManager::SessionCount() {
    // The manager must exist by the time this is called, as for DayCount.
    return ToText(Instance()->firebaseCached.sessionStart);
}

std::string FirebaseManager::DayCount() {
    return ToText(Instance()->firebaseCached.totalDay);
}

std::string FirebaseManager::PlayTimeCount() {
    // The cast drops the fraction: a playtime of 3000 gives 2.
    return ToText(static_cast<int>(UserData().playtime / SECONDS_PER_TIME_COUNT));
}

}  // namespace vx
