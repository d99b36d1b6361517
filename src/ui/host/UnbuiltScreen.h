#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The way back from the frame that stands in for a screen or a scene whose own layout is still to come.
// TODO(minigames): goes, with ui/screens/unbuilt, when nothing includes that any more.
class UnbuiltScreen : public Component {
public:
    void Describe(Fields& f) override;

    void OnClick_Back();
};

}  // namespace vx
