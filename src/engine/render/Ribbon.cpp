/*
 * Builds a strip of quads through a row of knots, two corners to a knot, with width and colour
 * taken from how far along each knot is. Subclasses supply the knots and call DrawThrough.
 */
#include "engine/render/Ribbon.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Texture.h"

namespace vx {

void Ribbon::Describe(Fields& f) {
    f.Add("texture", texture);
    f.Add("width", width);
    f.Add("widthAlong", widthAlong);
    f.Add("colorAlong", colorAlong);
    f.Add("color", color);
    f.Add("additive", additive);
}

void Ribbon::DrawThrough(std::span<const Knot> knots, DrawQueue& queue) const {
    if (knots.size() < 2) return;
    // The whole band is placed by its middle knot.
    DrawList& list = queue.InWorld(knots[knots.size() / 2].position);
    const Paint paint{.texture = texture.Get(), .additive = additive};
    DrawVertex lastTop, lastBottom;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const auto& [position, along] = knots[i];
        // Runs from the knot before to the knot after, which smooths the bends; the end knots use
        // themselves for the missing neighbour.
        const Vec3 heading = knots[std::min(i + 1, knots.size() - 1)].position - knots[i == 0 ? 0 : i - 1].position;
        const float halfWidth = width / 2 * widthAlong.Evaluate(along);
        // At right angles to both the line of sight and the heading, so the band faces the camera.
        const Vec3 side = Normalized(glm::cross(position - queue.view.position, heading)) * halfWidth;
        const Color shade = colorAlong.Evaluate(along) * color;
        const DrawVertex top{position + side, {along, 0}, shade}, bottom{position - side, {along, 1}, shade};
        if (i > 0) list.AddQuad(paint, {lastBottom, lastTop, top, bottom});
        lastTop = top;
        lastBottom = bottom;
    }
}

}  // namespace vx
