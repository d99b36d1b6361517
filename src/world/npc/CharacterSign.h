#pragma once

namespace vx {

/// Which picture the sign over a character's head shows.
enum class CharacterSign { Dangerous, SpecialGift, GymOwner };

}  // namespace vx
