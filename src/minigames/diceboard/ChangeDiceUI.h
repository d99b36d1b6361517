#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

/// The die of the board's screen, showing one of its six faces.
class ChangeDiceUI : public Component {
public:
    /// Faces 1 to 6.
    std::vector<Ref<Object>> picture;
    int oldValue = 6;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Throws the die, capped so that the move ends on the start block at the latest, and shows the face.
    int Roll();
    void ShowFace(int face);
};

}  // namespace vx
