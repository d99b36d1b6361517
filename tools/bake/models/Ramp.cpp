/*
 * Reads colours and lays them on a surface. The constructor sorts the colours of a shape into
 * bands between 0 and 1, each a gradient of its own. Apply first has Locate write a place on that
 * scale into the ramp of each corner, then cuts the surface at the edges of the bands and mixes in
 * the colours. For paint without a direction, the ramp must already be set, as Paint::Cover does.
 */
#include "bake/models/Ramp.h"

#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

constexpr std::string_view CHANGES = "+-~";
// Counts steps from one palette name to another, so names that refer to each other in a circle end
// in an error.
constexpr int DEEPEST_ALIAS = 8;

Color ReadColor(std::string_view text, const Json& palette, int depth) {
    Expect(depth < DEEPEST_ALIAS, "the colour '{}' is defined by itself", text);
    // Splitting at the last sign applies the changes from left to right: "red+20~50" is first made
    // lighter and then half transparent. A palette name therefore cannot contain any of the signs.
    if (const std::size_t sign = text.find_last_of(CHANGES); sign != std::string_view::npos) {
        const Color color = ReadColor(text.substr(0, sign), palette, depth);
        const float amount = At(text, [&] { return Json::Parse(text.substr(sign + 1)).AsFloat() / 100; });
        if (text[sign] == '~') return color.WithAlpha(amount);
        return text[sign] == '-' ? Darken(color, amount) : Lerp(color, WHITE.WithAlpha(color.a), amount);
    }
    // The palette comes first, so a name in it hides a colour that is written the same way.
    if (const Json* named = palette.Find(text)) return ReadColor(named->AsText(), palette, depth + 1);
    const std::optional<Color> color = Color::Parse(text);
    Expect(color.has_value(), "'{}' is neither in the palette nor a colour", text);
    return *color;
}

Color Gradient(const std::vector<Color>& colors, float t) {
    // The colours are evenly spaced: with three of them, t = 0.75 gives place 1.5, halfway between
    // the second and the third. There must be at least one.
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const std::size_t i = FloorToInt(place);
    return Lerp(colors[i], colors[std::min(i + 1, colors.size() - 1)], place - static_cast<float>(i));
}

Vec3 Direction(const Json& along) {
    if (!along.IsText()) return FromJson<Vec3>(along);
    const std::string& name = along.AsText();
    Expect(name == "x" || name == "y" || name == "z", "along: '{}' is none of x, y, z, around, out", name);
    return name == "x" ? RIGHT : name == "y" ? UP : FORWARD;
}

float RampOf(const Corner& corner) {
    return corner.ramp;
}

}  // namespace

Color ReadColor(std::string_view text, const Json& palette) {
    return ReadColor(text, palette, 0);
}

Color Darken(const Color& color, float amount) {
    // The lower limit prevents a division by 0 for black.
    const float peak = std::max({color.r, color.g, color.b, 1e-3f});
    const auto channel = [&](float value, float loss) {
        // The power pushes weaker channels down further than the strongest, which keeps the colour
        // rich. With a peak of 1 and an amount of 0.5, a green of 0.5 falls to about 0.2.
        return peak * std::pow(value / peak, 1 + amount * 0.7f) * std::max(0.0f, 1 - amount * loss);
    };
    return {channel(color.r, 0.95f), channel(color.g, 1), channel(color.b, 0.8f), color.a};
}

// Keeps a reference to the shape, which has to outlive the ramp. A number in the list closes one
// band and opens the next: red, 0.3, blue, white gives plain red up to 0.3 and a gradient from
// there to 1.
Ramp::Ramp(const Shape& shape, const Json& palette) : _shape(shape), _bands(1) {
    const Json& color = shape.style.color;
    for (const Json& item : color.IsArray() ? color.AsArray() : Json::Array{color}) {
        if (item.IsText()) {
            _bands.back().colors.push_back(ReadColor(item.AsText(), palette));
            continue;
        }
        Expect(item.AsFloat() > _bands.back().from && item.AsFloat() < 1, "the edges must rise from 0 to 1");
        _bands.back().to = item.AsFloat();
        _bands.push_back({.from = item.AsFloat()});
    }
    for (const Band& band : _bands) Expect(!band.colors.empty(), "an edge needs a colour on each side");
    if (shape.stripes < 2) return;
    // Stripes replace the bands and take their colours in turn from the first one: five stripes of
    // two colours run a, b, a, b, a, each 0.2 wide.
    const std::vector<Color> colors = std::exchange(_bands, {}).front().colors;
    for (int i = 0; i < shape.stripes; ++i)
        _bands.push_back({1.0f * i / shape.stripes, (i + 1.0f) / shape.stripes, {colors[i % colors.size()]}});
}

bool Ramp::IsOpaque() const {
    return !_shape.soft && std::ranges::all_of(_bands, [](const Band& band) {
        return std::ranges::min(band.colors, {}, &Color::a).a >= 1;
    });
}

void Ramp::Locate(Surface& surface, const Mat4& frame) const {
    const Json& along = _shape.along;
    if (along.IsNull() && _shape.IsPaint()) return;
    if (along.IsNull() || along == Json("around") || along == Json("out")) {
        const auto member = along.IsNull() ? &Corner::along : along == Json("out") ? &Corner::out : &Corner::around;
        ForEachCorner(surface, [&](Corner& corner) { corner.ramp = corner.*member; });
    } else {
        // The 0 keeps the frame's translation out of a direction. Its length does not matter, as
        // the result is scaled to the range found.
        const Vec3 direction = frame * Vec4(Direction(along), 0);
        Bounds range;
        // The first pass leaves the raw distance in the ramp; the second needs the full range to
        // bring it to 0 to 1.
        ForEachCorner(surface,
                      [&](Corner& corner) { range.Include(Vec3(corner.ramp = glm::dot(corner.position, direction))); });
        ForEachCorner(surface,
                      [&](Corner& corner) { corner.ramp = InverseLerp(range.min.x, range.max.x, corner.ramp); });
    }
    ForEachCorner(surface, [&](Corner& corner) {
        // A triangle wave between -1 and 1, with zigzag.x waves per unit of around and zigzag.y as
        // their height. It can push the ramp outside 0 to 1.
        corner.ramp += _shape.zigzag.y * (std::abs(glm::fract(corner.around * _shape.zigzag.x) - 0.5f) * 4 - 1);
    });
}

void Ramp::Apply(Surface& surface, const Mat4& frame) const {
    Locate(surface, frame);
    for (const Band& band : _bands) {
        // No triangle may straddle an edge, or its colours would blur across it.
        if (band.from > 0) Split(surface, RampOf, band.from);
        // A long, plain face has no corners to carry the colours in the middle of a gradient.
        const std::size_t spans = band.colors.size() - 1;
        const bool isCoarse = std::ranges::any_of(surface, [&](const Triangle& triangle) {
            return std::abs(triangle[0].ramp - triangle[2].ramp) * spans > band.to - band.from;
        });
        // Three colours in a band from 0 to 1 need one cut, at 0.5.
        for (std::size_t i = 1; isCoarse && i < spans; ++i)
            Split(surface, RampOf, Lerp(band.from, band.to, 1.0f * i / spans));
    }
    for (Triangle& triangle : surface) {
        // Corners on an edge belong to two bands, so the middle decides for the whole triangle.
        // The search leaves out the last band, which thus receives whatever lies beyond the
        // others.
        const float middle = (triangle[0].ramp + triangle[1].ramp + triangle[2].ramp) / 3;
        const Band& band = *std::ranges::lower_bound(_bands.begin(), _bands.end() - 1, middle, {}, &Band::to);
        for (Corner& corner : triangle) {
            const Color color = Gradient(band.colors, InverseLerp(band.from, band.to, corner.ramp));
            // Falls slowly at first: 0.75 of the opacity remains halfway out, and nothing at the
            // rim.
            const float cover = _shape.soft ? color.a * (1 - corner.out * corner.out) : color.a;
            corner.color = Lerp(corner.color, color.WithAlpha(1), cover);
        }
    }
}

}  // namespace vx::bake
