/*
 * Grants free plays from elapsed time: a grant stores its own moment and the next due time, and
 * the update turns the time since that grant into whole plays.
 */
#include "core/save/records/MinigameParticipate.h"

#include "core/services/RealTimeCounter.h"
#include "engine/fields/DateCodec.h"
#include "engine/fields/Fields.h"

namespace vx {

void MinigameParticipate::SetTimeCanParticipateFreeAddFiveMin(DateTime now) {
    timeSetParticipateFree = now;
    timeCanParticipateFree = now + TimeSpan::FromMinutes(MINUTES_PER_FREE_PLAY);
}

void MinigameParticipate::UpdateLives() {
    const TimeSpan away = RealTimeCounter::Now() - timeSetParticipateFree;
    // Whole waits only: 12 minutes away give 12 / 5 = 2 plays.
    const auto due = static_cast<std::int64_t>(away.TotalMinutes()) / MINUTES_PER_FREE_PLAY;
    // A clock set back far enough makes the number negative, and it is ignored; the sum is capped
    // at 10 before it is narrowed.
    if (due >= 0) freeLeftCount = static_cast<int>(std::min<std::int64_t>(freeLeftCount + due, MAX_FREE_PLAYS));
}

void MinigameParticipate::Describe(Fields& f) {
    f.Add("timeSetParticipateFree", timeSetParticipateFree);
    f.Add("timeCanParticipateFree", timeCanParticipateFree);
    f.Add("freeLeftCount", freeLeftCount);
}

}  // namespace vx
