#pragma once

namespace vx {

class UserDataRuntime;

/// Removes every creature, index entry, item, piece of equipment and badge that the asset registry does not know, and
/// leaves a created player with a look that can be built and a creature to follow, every level within the table, and a
/// current quest that the story can reach.
void VerifyUserRuntimeData(UserDataRuntime& user);

}  // namespace vx
