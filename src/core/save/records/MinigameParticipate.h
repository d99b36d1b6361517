#pragma once

#include "base/DateTime.h"

namespace vx {

class Fields;

/// The free plays of one minigame, which come back one at a time.
struct MinigameParticipate {
    static constexpr int MAX_FREE_PLAYS = 10;
    static constexpr int MINUTES_PER_FREE_PLAY = 5;

    /// When the last free play was granted.
    DateTime timeSetParticipateFree;
    /// When the next one is due.
    DateTime timeCanParticipateFree;
    int freeLeftCount = 5;

    /// Starts the wait for the next free play.
    void SetTimeCanParticipateFreeAddFiveMin(DateTime now);
    bool CanParticipateFree(DateTime now) const { return now >= timeCanParticipateFree; }
    /// Adds the plays that fell due since the last grant, whose time it leaves as it is.
    void UpdateLives();

    void Describe(Fields& f);
};

}  // namespace vx
