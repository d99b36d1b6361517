#pragma once

#include "engine/math/Math.h"

namespace vx {

/// What a body offers to be shown on a preview stage.
class IView {
public:
    /// Puts it at rest at a world position.
    virtual void SetView(const Vec3& position) = 0;
    /// Undoes that, before it returns to its pool.
    virtual void EndView() = 0;
    /// Plays the action with which it presents itself.
    virtual void StartViewAction() = 0;

protected:
    ~IView() = default;
};

}  // namespace vx
