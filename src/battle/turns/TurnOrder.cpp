/*
 * Plans the refill from head counts alone, enemy side first: an outcome settled there returns at
 * once, otherwise one plan can hold both enemy throws and player picks.
 */
#include "battle/turns/TurnOrder.h"

namespace vx::TurnOrder {

Refill PlanRefill(const Sides& sides) {
    Refill refill;
    const int enemyRemaining = sides.enemyField + sides.enemyReserve;
    const bool playerHasAny = sides.playerField + sides.playerReserve > 0;
    const int enemyFree = sides.places - sides.enemyField;
    if (enemyFree > 0 && !sides.isCatching) {
        if (sides.enemyReserve > 0 && playerHasAny) {
            // With 2 places, 1 of them filled, and 3 in reserve, 1 creature is thrown.
            refill.enemyThrows = std::min(enemyFree, sides.enemyReserve);
        } else if (sides.enemyField == 0) {
            // A reserve still waiting here means the player has nothing, hence Lose.
            refill.outcome = sides.enemyReserve > 0 ? Refill::Outcome::Lose : Refill::Outcome::Win;
            return refill;
        }
    }
    const int playerNeeded = sides.places - sides.playerField;
    if (playerNeeded <= 0) return refill;
    if (sides.playerReserve > 0 && enemyRemaining > 0) {
        refill.outcome = Refill::Outcome::Pick;
        refill.playerPicks = playerNeeded;
    } else if (sides.playerField == 0) {
        refill.outcome = Refill::Outcome::Lose;
    }
    return refill;
}

}  // namespace vx::TurnOrder
