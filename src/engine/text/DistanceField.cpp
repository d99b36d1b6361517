#include "engine/text/DistanceField.h"

#include <span>

#include "engine/text/FontFace.h"

namespace vx {
namespace {

/// Distances are measured on a finer grid and then averaged.
constexpr int FINE = 4;
constexpr int FINE_PER_EM = DistanceField::PIXELS_PER_EM * FINE;

/// A yes or no for each pixel of the fine grid.
using Mask = std::vector<std::uint8_t>;

/// Turns the distances along each column into true distances, for one row. The square of the distance by way of each
/// column is a parabola over the row, and the answer is their lower envelope.
void SpreadAlongRow(std::span<float> row) {
    struct Parabola {
        float x;
        float height;
        /// From where on it is the lowest.
        float from;
    };
    constexpr float FAR_LEFT = std::numeric_limits<float>::lowest();
    std::vector<Parabola> envelope;
    envelope.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        Parabola next{static_cast<float>(i), row[i] * row[i], FAR_LEFT};
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.from = ((next.height - last.height) / (next.x - last.x) + next.x + last.x) / 2;
            if (next.from > last.from) break;
        }
        envelope.push_back(next);
    }
    for (std::size_t i = row.size(); i-- > 0;) {
        while (envelope.back().from > static_cast<float>(i)) envelope.pop_back();
        const float across = static_cast<float>(i) - envelope.back().x;
        row[i] = std::sqrt(across * across + envelope.back().height);
    }
}

/// The distance from each pixel to the nearest one that is set.
std::vector<float> DistanceTo(const Mask& mask, Vec2i size) {
    const auto width = static_cast<std::size_t>(size.x);
    std::vector<float> field(mask.size(), static_cast<float>(size.y));
    for (std::size_t i = width; i < mask.size(); ++i) field[i] = mask[i] ? 0 : field[i - width] + 1;
    for (std::size_t i = mask.size() - width; i-- > 0;) field[i] = std::min(field[i], field[i + width] + 1);
    for (std::size_t row = 0; row < mask.size(); row += width) SpreadAlongRow({&field[row], width});
    return field;
}

/// The distance to the edge of what is not `outside`, negative within, with corners rounded to `radius`.
std::vector<float> SignedDistances(const Mask& outside, Vec2i size, float radius) {
    // Shrinking the shape and growing it back is what rounds its corners.
    const std::vector<float> depths = DistanceTo(outside, size);
    Mask core(outside.size());
    for (std::size_t i = 0; i < core.size(); ++i) core[i] = depths[i] > radius + 0.5f;
    std::vector<float> distances = DistanceTo(core, size);
    for (std::size_t i = 0; i < core.size(); ++i)
        distances[i] = core[i] ? 0.5f - depths[i] : distances[i] - 0.5f - radius;
    return distances;
}

Mask OutsideOf(const FontFace::Coverage& coverage, Vec2i size, int margin) {
    Mask outside(static_cast<std::size_t>(size.x * size.y), true);
    const std::uint8_t* covered = coverage.pixels.data();
    for (int y = 0; y < coverage.size.y; ++y) {
        std::uint8_t* row = outside.data() + static_cast<std::ptrdiff_t>(y + margin) * size.x + margin;
        for (int x = 0; x < coverage.size.x; ++x) row[x] = *covered++ < 128;
    }
    return outside;
}

}  // namespace

DistanceField DistanceField::Of(const Font::Face& face, std::uint32_t glyph) {
    const FontFace::Coverage coverage = face.face->Rasterize(glyph, FINE_PER_EM);
    if (coverage.pixels.empty()) return {};

    DistanceField field;
    field.size = (coverage.size + FINE - 1) / FINE + 2 * MARGIN;
    const Vec2 topLeft = Vec2(coverage.topLeft) / float{FINE_PER_EM} + Vec2(-REACH, REACH);
    const Vec2 extent = Vec2(field.size) / float{PIXELS_PER_EM};
    field.bounds = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};

    const Vec2i fine = field.size * FINE;
    const auto distances = SignedDistances(OutsideOf(coverage, fine, MARGIN * FINE), fine, face.rounding * FINE_PER_EM);
    for (int y = 0; y < fine.y; y += FINE) {
        for (int x = 0; x < fine.x; x += FINE) {
            const float* block = distances.data() + static_cast<std::ptrdiff_t>(y) * fine.x + x;
            float sum = 0;
            for (int i = 0; i < FINE * FINE; ++i) sum += block[i / FINE * fine.x + i % FINE];
            const float value = ValueAt(sum / (FINE * FINE * FINE_PER_EM) - face.weight);
            field.pixels.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)));
        }
    }
    return field;
}

}  // namespace vx
