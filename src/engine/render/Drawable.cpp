/*
 * Keeps the render stage's list of drawables in step with enabling and disabling.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderStage.h"

namespace vx {

void Drawable::OnEnable() {
    Service<RenderStage>().drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Service<RenderStage>().drawables, this);
}

}  // namespace vx
