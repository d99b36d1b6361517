#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A place button of the fast-travel screen. Its press does nothing.
class FastTravel : public Component {
public:
    Ref<Object> selectedTrans;

    void Describe(Fields& f) override;
    void OnClick_SelectPlace() {}
};

}  // namespace vx
