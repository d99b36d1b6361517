#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class Label;

/// A notice that floats up and fades each time it is shown, and then hides itself.
class CustomNotifyText : public Component {
public:
    Ref<Object> textTransform;
    Ref<Label> text;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Tween _sequence;
};

}  // namespace vx
