#pragma once

namespace vx {

/// The places of the three sides of a race: 0 until a side is placed, then 1, 2 or 3. Places go in the order of
/// crossing the line, and a side that has one keeps it, however often it reports a finish.
struct RacePlacings {
    int player = 0;
    int enemy1 = 0;
    int enemy2 = 0;

    void FinishPlayer() { Finish(player); }
    void FinishEnemy1() { Finish(enemy1); }
    void FinishEnemy2() { Finish(enemy2); }
    int Placed() const { return (player != 0) + (enemy1 != 0) + (enemy2 != 0); }

    /// At the end of the race everyone gets a place. A player who has not finished is third; the opponents still
    /// running are ordered by how far along the track they are, opponent 1 first when level.
    void Complete(float enemy1Z, float enemy2Z);

private:
    void Finish(int& place) {
        if (place == 0) place = Placed() + 1;
    }
};

}  // namespace vx
