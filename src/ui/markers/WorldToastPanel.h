#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class WorldLabel;

/// A pooled text that hops up in the world, facing the camera, and then returns to the pool.
class WorldToastPanel : public Component {
public:
    /// Its parent's scale turns the units of its hop into the world's.
    Ref<WorldLabel> toastTxt;

    void Describe(Fields& f) override;

    void Show(std::string content);
};

}  // namespace vx
