// The user record's operations on its creatures.
#include "base/Error.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "progression/achievements/AchievementHandler.h"

namespace vx {
namespace {

using Monster = UserMonsterDataRuntime;

// Takes off the old level's requirement before the level moves, so any surplus carries over: 130
// of 100 leaves 30.
void RaiseLevel(Monster& monster) {
    monster.progress -= monster.MaxProgress();
    ++monster.level;
}

void ReportLevel(const Monster& monster) {
    const int shownLevel = monster.level + 1;
    AchievementHandler::OnPerformAchievementQuest(AchievementType::UpgradeMonster, 1, shownLevel);
}

}  // namespace

std::shared_ptr<Monster> UserDataRuntime::AddMonster(int id, int level, bool descending) {
    // Tested first, so an unknown species uses up no unique id and reports nothing.
    if (!DataConfigManager::Instance()->FindMonsterDataConfig(id)) return nullptr;
    const auto monster = unlockedMonsters.Append({.id = id, .level = level, .uniqueID = GetUniqueMonsterCode()});
    if (descending) {
        SortMonsters();
    } else {
        // The newcomer takes the first place and the former first goes to the end; a lone creature
        // swaps with itself.
        std::swap(unlockedMonsters.front(), unlockedMonsters.back());
    }
    AchievementHandler::OnPerformAchievementQuest(AchievementType::CollectMonster, 1);
    bag.AddMonsterDex(id, level);
    return monster;
}

void UserDataRuntime::RemoveMonster(int uniqueID) {
    // The look-up gives null for an unknown id, and as the list holds no null entry, nothing is
    // erased then.
    std::erase(unlockedMonsters, GetUnlockedMonter(uniqueID));
    SortMonsters();
}

void UserDataRuntime::SortMonsters() {
    std::ranges::stable_sort(unlockedMonsters, std::greater(), &Monster::level);
}

std::shared_ptr<Monster> UserDataRuntime::GetUnlockedMonter(int uniqueID) const {
    return unlockedMonsters.FindIf([uniqueID](const Monster& monster) { return monster.uniqueID == uniqueID; });
}

// For callers that must be given an owned creature; the reference stays valid while the list, or
// another pointer, holds the record.
Monster& UserDataRuntime::RequireMonster(int uniqueID) const {
    const auto monster = GetUnlockedMonter(uniqueID);
    Expect(monster != nullptr, "no creature has the unique id {}", uniqueID);
    return *monster;
}

int UserDataRuntime::GetUnlockedMonstersCount(int id) const {
    return unlockedMonsters.CountIf([id](const Monster& monster) { return monster.id == id; });
}

int UserDataRuntime::GetTotalMonsterEvo() const {
    return unlockedMonsters.CountIf([](const Monster& monster) { return monster.Stage() > 0; });
}

int UserDataRuntime::GetTotalMonsterUpgraded() const {
    return unlockedMonsters.CountIf([](const Monster& monster) { return monster.level > 0; });
}

bool UserDataRuntime::HasDefaultMonsterToEvol() const {
    return std::ranges::any_of(unlockedMonsters, [this](const auto& monster) {
        return monster->id == firstMonsterFollow && monster->level < monster->EvoLevel1();
    });
}

std::string UserDataRuntime::GetAllMonsterStr() const {
    std::string text;
    for (const auto& monster : unlockedMonsters) {
        // Uses saved levels, which start at 0: species 2 at shown level 5 reads "2_4".
        text += fmt::format("{}{}_{}", text.empty() ? "" : ",", monster->id, monster->level);
    }
    return text;
}

void UserDataRuntime::CheckMonsterFollow() {
    // A follower that is still owned stays, so the list may be empty only when this look-up
    // succeeds, which it then cannot.
    if (GetUnlockedMonter(currentMonsterFollow)) return;
    Expect(!unlockedMonsters.empty(), "the player owns no creature that could follow");
    currentMonsterFollow = unlockedMonsters.front()->uniqueID;
}

void UserDataRuntime::UpgradeMonster(int uniqueID, int count, const Action& levelUpCallback) {
    Monster& monster = RequireMonster(uniqueID);
    monster.progress += count;
    // One test, not a loop: with 100 needed, 220 raises one level and leaves 120 for a later
    // feeding. At a gate the progress stays until UpEvoLevel.
    if (monster.progress >= monster.MaxProgress() && !monster.CanEvo()) {
        RaiseLevel(monster);
        ReportLevel(monster);
        Call(levelUpCallback);
    }
    // Takes back what MonsterCanUpdateLevel counted ahead, so the two must be given matching
    // amounts.
    cachedCount -= count;
}

void UserDataRuntime::UpEvoLevel(int uniqueID) {
    Monster& monster = RequireMonster(uniqueID);
    if (!monster.CanEvo()) return;
    RaiseLevel(monster);
    // Follows the raise, because the index derives the stage from the new level.
    bag.AddMonsterDex(monster.id, monster.level);
    ReportLevel(monster);
}

bool UserDataRuntime::MonsterCanUpdateLevel(int uniqueID, int count) {
    const Monster& monster = RequireMonster(uniqueID);
    cachedCount += count;
    // The running total already includes this count: 30 before, 30 now and a progress of 40 fill a
    // level of 100. The total belongs to the whole record, not to one creature.
    return cachedCount + monster.progress >= monster.MaxProgress();
}

bool UserDataRuntime::CheckMonsterProgress(const Monster& monster) const {
    // Away from a gate only the missing food counts: 100 needed with 40 fed asks for 60.
    if (!monster.CanEvo()) return Food() >= monster.MaxProgress() - monster.progress && monster.CanUpgrade();
    // A gate is paid in coins and diamonds, and both balances must cover it.
    const auto cost = DataConfigManager::Instance()->GetEvoCost(monster.id, monster.level);
    return cost.coin <= Coin() && cost.diamond <= Diamond();
}

void UserDataRuntime::CheckUpgradeMonster() const {
    // With no creatures the dot stays as it was.
    if (unlockedMonsters.empty()) return;
    // This assignment marks the flags as changed even when the result is the same.
    OtherData().notifyUpgrade =
        std::ranges::any_of(unlockedMonsters, [this](const auto& monster) { return CheckMonsterProgress(*monster); });
}

}  // namespace vx
