#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class CanvasGroup;
class RectTransform;

/// Lets a group of elements rise and fade in, one after another, each time it becomes active.
class AppearEffectGUI : public Component {
public:
    /// They go on bobbing afterwards.
    bool pingpong = false;
    /// The seconds between two of them.
    float timeShow = 0.15f;
    std::vector<Ref<CanvasGroup>> components;

    void Describe(Fields& f) override;

private:
    struct Element {
        Ref<CanvasGroup> group;
        Ref<RectTransform> rect;
        float originPosY = 0;
    };

    void OnCreate() override;
    void OnEnable() override { StartRoutine(IEAppear()); }
    Routine IEAppear();
    void Raise(const Element& element) const;

    std::vector<Element> _elements;
};

}  // namespace vx
