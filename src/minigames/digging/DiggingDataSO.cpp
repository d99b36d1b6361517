/*
 * Holds the price list of the day's digs and the weighted table of rewards. Validate enforces the
 * limits that the draws and the dialogs depend on, so GetRandomReward and GetRewardAmmount do not
 * check them again.
 */
#include "minigames/digging/DiggingDataSO.h"

#include "base/Enum.h"
#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"

namespace vx {

namespace {

/// The dialogs show hours, minutes and seconds, so a dig must end within the day.
constexpr float MINUTES_PER_DAY = 24 * 60;

}  // namespace

VX_REGISTER(DiggingDataSO);

void DiggingSetting::Describe(Fields& f) {
    f.Require("cost", cost);
    f.Require("duration", duration);
}

void DiggingReward::Describe(Fields& f) {
    f.Add("rewardID", rewardID);
    f.Require("bagAssetType", bagAssetType);
    f.Require("ammount", ammount);
    f.Add("interval", interval);
    f.Add("isExpired", isExpired);
    f.Add("duration", duration);
    f.Require("chance", chance);
}

// The upper bound is exclusive: an amount of 10 with an interval of 3 gives 7 to 12. An interval
// of 0 would leave an empty range, so it returns the amount itself.
int DiggingReward::GetRewardAmmount(Random& random) const {
    if (interval == 0) return ammount;
    return random.Range(ammount - interval, ammount + interval);
}

void DiggingDataSO::Describe(Fields& f) {
    f.Require("diggingSettings", diggingSettings);
    f.Require("diggingRewards", diggingRewards);
}

void DiggingDataSO::Validate() const {
    Expect(diggingSettings.size() >= SITE_COUNT, "needs a setting for each of the {} digs of a day", SITE_COUNT);
    for (const DiggingSetting& setting : diggingSettings) {
        Expect(setting.cost >= 0, "a dig cannot pay coins");
        Expect(setting.duration > 0 && setting.duration < MINUTES_PER_DAY, "a dig lasts from 0 to 24 hours");
    }
    int chances = 0;
    for (const DiggingReward& reward : diggingRewards) {
        const BagAssetType kind = reward.bagAssetType;
        Expect(kind != BagAssetType::Egg, "a dig cannot yield {}: give eggs as items", EnumName(kind));
        Expect(reward.chance >= 0, "a chance cannot be negative");
        // This also rules out an amount of 0. With 5 and an interval of 4, the lowest draw is 1.
        Expect(reward.interval >= 0 && reward.interval < reward.ammount,
               "the amount must stay above 0, so the interval must be below the amount");
        chances += reward.chance;
    }
    Expect(chances > 0, "needs a reward with a chance");
}

// Walks the running sum of the weights until it passes the roll. Weights 1, 3 and 6 total 10; a
// roll of 3 passes over the first sum, 1, and stops at the second, 4. The comparison is strict, so
// a weight of 0 is not drawn.
const DiggingReward& DiggingDataSO::GetRandomReward(Random& random) const {
    int total = 0;
    for (const DiggingReward& reward : diggingRewards) total += reward.chance;
    const int roll = random.Range(0, total);
    int running = 0;
    for (const DiggingReward& reward : diggingRewards) {
        running += reward.chance;
        if (running > roll) return reward;
    }
    // With a total above 0 the last sum exceeds any roll, so the loop has returned by now.
    return diggingRewards.back();
}

}  // namespace vx
