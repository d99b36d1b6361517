/*
 * Spreads a percent chance over runs of draws; refused draws leave the run untouched, and
 * refilling does not reset their count.
 */
#include "battle/creature/ChanceBag.h"

#include "battle/creature/CreatureFormulas.h"
#include "engine/math/Random.h"

namespace vx {

void ChanceBag::Fill(float rate, Random& random) {
    // The fraction is cut off: a chance of 30 gives 3 draws.
    size = CreatureFormulas::BagSize(rate);
    position = random.Range(0, size);
    count = 0;
}

bool ChanceBag::Draw(int minimum, Random& random) {
    if (refused < minimum) {
        ++refused;
        return false;
    }
    // A bag that was never filled holds no success.
    if (size <= 0) return false;
    const bool result = count == position;
    if (++count >= size) {
        position = random.Range(0, size);
        count = 0;
    }
    return result;
}

}  // namespace vx
