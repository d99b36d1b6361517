#pragma once

#include "engine/scene/Component.h"

namespace vx {

enum class CharacterSign { Dangerous, SpecialGift, GymOwner };

// TODO(quest): a texture for each kind.
/// The sign over a character's head.
class Warning : public Component {
public:
    int signTexIndex = 0;

    void SetCharacterSign(CharacterSign characterSign) { signTexIndex = static_cast<int>(characterSign); }
};

}  // namespace vx
