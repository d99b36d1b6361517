#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;
class TextField;

/// The developer console's line on the screen. Five quick taps in the top left corner open it.
class ConsolePanel : public Component {
public:
    Ref<Object> panel;
    Ref<TextField> line;
    Ref<Label> answer;

    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
    void CountCornerTap();
    void OnSubmit();

    int _taps = 0;
    double _lastTapAt = 0;
};

}  // namespace vx
