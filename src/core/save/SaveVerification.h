#pragma once

namespace vx {

class UserDataRuntime;

/// Removes every creature, index entry, item, piece of equipment and badge that the asset registry does not know, and
/// leaves a created player with a skin to wear and a creature to follow.
void VerifyUserRuntimeData(UserDataRuntime& user);

}  // namespace vx
