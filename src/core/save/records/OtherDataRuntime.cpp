/*
 * Runs change tracking and field registration for the flags from a single list of name and flag
 * pairs. A flag marks itself when assigned, the change test gathers those marks, and clearing them
 * after a write starts the next round. A flag left out of the list would be neither saved nor
 * noticed as changed.
 */
#include "core/save/records/OtherDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

// Self is deduced as const or not, so the const change test and the two mutating walks share this
// list.
template <class Self, class Visit>
void OtherDataRuntime::ForEachFlag(Self& self, Visit visit) {
    visit("tutBattle", self.tutBattle);
    visit("tutCatch", self.tutCatch);
    visit("tutEgg", self.tutEgg);
    visit("tutSkill", self.tutSkill);
    visit("tutSuperCrit", self.tutSuperCrit);
    visit("tutSwap", self.tutSwap);
    visit("tutTarget", self.tutTarget);
    visit("firstBattle", self.firstBattle);
    visit("tutEvo", self.tutEvo);
    visit("tutMove", self.tutMove);
    visit("tutSpeedUpGame", self.tutSpeedUpGame);
    visit("showAchievementBtn", self.showAchievementBtn);
    visit("showDailyBtn", self.showDailyBtn);
    visit("showShopIAPBtn", self.showShopIAPBtn);
    visit("showJourneyBtn", self.showJourneyBtn);
    visit("showUpgradeBtn", self.showUpgradeBtn);
    visit("showBagBtn", self.showBagBtn);
    visit("showMapBtn", self.showMapBtn);
    visit("notifyMonsterDex", self.notifyMonsterDex);
    visit("notifyDaily", self.notifyDaily);
    visit("notifyAchievement", self.notifyAchievement);
    visit("notifyUpgrade", self.notifyUpgrade);
    visit("notifyQuest", self.notifyQuest);
    visit("notifyMap", self.notifyMap);
}

bool OtherDataRuntime::IsChanged() const {
    bool isChanged = false;
    ForEachFlag(*this, [&](std::string_view, const auto& flag) { isChanged |= flag._isChanged; });
    return isChanged;
}

void OtherDataRuntime::MarkWritten() {
    // Resets the marks directly, since assigning a flag would set its mark again.
    ForEachFlag(*this, [](std::string_view, auto& flag) { flag._isChanged = false; });
}

void OtherDataRuntime::Describe(Fields& f) {
    // Hands over the bare value, so whatever is stored through it does not mark the flag as
    // changed.
    ForEachFlag(*this, [&](std::string_view name, auto& flag) { f.Add(name, flag._value); });
}

}  // namespace vx
