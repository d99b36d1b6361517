/*
 * Looks up the catch rate and limit of a ball, and checks the rows that hold them. The level picks
 * one of five bands, the ball kind picks a list of five rates, and the band is the index into it;
 * the limit depends on the kind alone. Band tests the ranges from the lowest up, which is why
 * Validate demands that they ascend.
 */
#include "battle/state/BallRate.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MonsterCatchRateConfig);

void BallRate::Describe(Fields& f) {
    f.Add("Range1", Range1);
    f.Add("Range2", Range2);
    f.Add("Range3", Range3);
    f.Add("Range4", Range4);
    f.Add("limit1", limit1);
    f.Add("Rate1_1", Rate1_1);
    f.Add("Rate1_2", Rate1_2);
    f.Add("Rate1_3", Rate1_3);
    f.Add("Rate1_4", Rate1_4);
    f.Add("Rate1_5", Rate1_5);
    f.Add("limit2", limit2);
    f.Add("Rate2_1", Rate2_1);
    f.Add("Rate2_2", Rate2_2);
    f.Add("Rate2_3", Rate2_3);
    f.Add("Rate2_4", Rate2_4);
    f.Add("Rate2_5", Rate2_5);
    f.Add("limit3", limit3);
    f.Add("Rate3_1", Rate3_1);
    f.Add("Rate3_2", Rate3_2);
    f.Add("Rate3_3", Rate3_3);
    f.Add("Rate3_4", Rate3_4);
    f.Add("Rate3_5", Rate3_5);
}

// Equal neighbours pass and leave the band between them empty: with Range1 and Range2 both 10,
// level 10 is band 0 and no level reaches band 1.
void BallRate::Validate() const {
    Expect(Range1 <= Range2 && Range2 <= Range3 && Range3 <= Range4, "the level bands must ascend");
}

// Upper bounds belong to their band: with ranges 10, 20, 30 and 40, level 20 is band 1, level 21
// is band 2 and level 41 is band 4.
int BallRate::Band(int level) const {
    if (level <= Range1) return 0;
    if (level <= Range2) return 1;
    if (level <= Range3) return 2;
    if (level <= Range4) return 3;
    return 4;
}

// Gathers the single fields into lists, so that the band can index them; Band stays within 0 to 4,
// which fits the five entries. With the ranges 10, 20, 30 and 40, kind 2 at level 20 reads
// Rate2_2.
int BallRate::Rate(int ballKind, int level) const {
    const std::array normal{Rate1_1, Rate1_2, Rate1_3, Rate1_4, Rate1_5};
    const std::array rare{Rate2_1, Rate2_2, Rate2_3, Rate2_4, Rate2_5};
    const std::array legend{Rate3_1, Rate3_2, Rate3_3, Rate3_4, Rate3_5};
    const int band = Band(level);
    if (ballKind == 1) return normal[band];
    if (ballKind == 2) return rare[band];
    return legend[band];
}

// Falls back as Rate does: a kind other than 1 or 2 reads the third limit.
int BallRate::Limit(int ballKind) const {
    if (ballKind == 1) return limit1;
    if (ballKind == 2) return limit2;
    return limit3;
}

void MonsterCatchRateConfig::Describe(Fields& f) {
    f.Add("monsterNormalRate", monsterNormalRate);
    f.Add("monsterLegendRate", monsterLegendRate);
    f.Add("firstMonsterNormalRate", firstMonsterNormalRate);
    f.Add("firstMonsterLegendRate", firstMonsterLegendRate);
}

void MonsterCatchRateConfig::Validate() const {
    for (const BallRate* row :
         {&monsterNormalRate, &monsterLegendRate, &firstMonsterNormalRate, &firstMonsterLegendRate}) {
        row->Validate();
    }
    // The limits of a catch come from the repeat rows; a limit of 0 would leave nothing to throw.
    for (const BallRate* row : {&monsterNormalRate, &monsterLegendRate}) {
        for (int kind = 1; kind <= BallRate::BALL_COUNT; ++kind)
            Expect(row->Limit(kind) >= 1, "each ball's limit must be 1 or more");
    }
}

}  // namespace vx
