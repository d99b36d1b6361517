#pragma once

#include "engine/scene/Component.h"
#include "world/creation/IView.h"

namespace vx {

/// A badge on the preview stage.
class Badges : public Component, public IView {
public:
    void SetView(const Vec3& position) override;
    void EndView() override {}
    void StartViewAction() override {}
};

}  // namespace vx
