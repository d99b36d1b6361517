#pragma once

#include "engine/scene/Component.h"

namespace vx {

class CanvasGroup;

/// A message that the battle's speech bubbles fade in and out.
class Notify : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& f) override;
};

}  // namespace vx
