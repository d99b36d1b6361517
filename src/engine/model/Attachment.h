#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

/// Makes its object follow a socket or joint of the nearest model above it. What hangs there goes below this object.
class Attachment : public Component {
public:
    /// While the model has none of this name, the object stays where it is.
    std::string joint;

    void Describe(Fields& f) override;

protected:
    void OnEnable() override { Follow(); }

private:
    void OnLateUpdate() override { Follow(); }
    void Follow();
};

}  // namespace vx
