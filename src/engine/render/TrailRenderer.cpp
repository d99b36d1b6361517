/*
 * Records where its object has been as knots that age from 0 to 1, and draws the ribbon through
 * them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

constexpr float SHORTEST_STEP = 0.01f;

}  // namespace

VX_REGISTER(TrailRenderer);

void TrailRenderer::Describe(Fields& f) {
    Ribbon::Describe(f);
    f.Add("life", life);
    f.Operation("Clear", this, &TrailRenderer::Clear);
}

void TrailRenderer::Validate() const {
    Expect(life > 0, "life must be above 0");
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // Runs before the ageing, so a knot that reaches 1 is still drawn for one frame as the
    // ribbon's end.
    std::erase_if(_knots, [](const Knot& knot) { return knot.along >= 1; });
    for (Knot& knot : _knots) knot.along = Clamp01(knot.along + Time::Delta() / life);
    // An object at rest adds no knots, so its trail shrinks away.
    if (_knots.empty() || glm::distance(_knots.front().position, Position()) > SHORTEST_STEP)
        _knots.insert(_knots.begin(), {Position(), 0});
}

void TrailRenderer::Draw(DrawQueue& queue) {
    DrawThrough(_knots, queue);
}

}  // namespace vx
