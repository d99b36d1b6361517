#pragma once

#include <array>

#include "engine/assets/DataAsset.h"

namespace vx {

class Fields;

/// One row of catch rates: five level bands, and for each of the three balls a limit per battle and a rate in percent
/// per band.
struct BallRate {
    static constexpr int BAND_COUNT = 5;
    static constexpr int BALL_COUNT = 3;

    int Range1 = 0;
    int Range2 = 0;
    int Range3 = 0;
    int Range4 = 0;
    int limit1 = 0;
    int Rate1_1 = 0, Rate1_2 = 0, Rate1_3 = 0, Rate1_4 = 0, Rate1_5 = 0;
    int limit2 = 0;
    int Rate2_1 = 0, Rate2_2 = 0, Rate2_3 = 0, Rate2_4 = 0, Rate2_5 = 0;
    int limit3 = 0;
    int Rate3_1 = 0, Rate3_2 = 0, Rate3_3 = 0, Rate3_4 = 0, Rate3_5 = 0;

    void Describe(Fields& f);
    void Validate() const;

    /// From 0 to 4: the first band holds the levels up to Range1, the last those above Range4.
    int Band(int level) const;
    /// The rate of ball kind 1, 2 or 3 at that level. Any other kind reads as the legend ball.
    int Rate(int ballKind, int level) const;
    int Limit(int ballKind) const;
};

/// The catch rows: for every throw after the first of its kind, and for the first, for normal and legendary creatures.
class MonsterCatchRateConfig : public DataAsset {
public:
    BallRate monsterNormalRate;
    BallRate monsterLegendRate;
    BallRate firstMonsterNormalRate;
    BallRate firstMonsterLegendRate;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
