/*
 * Paints a square noise bitmap that tiles without a seam, from four random lattices of different
 * cell counts. Red is 0 on the borders between irregular cells and rises inside them, green is a
 * billowing mix of three scales, and blue is made of soft patches. Lattice supplies these through
 * Smooth, which blends between grid points, and Nearest, which measures distances to scattered
 * points.
 */
#include "engine/render/Noise.h"

#include "engine/math/Random.h"

namespace vx {
namespace {

constexpr int SIZE = 256;

/// A random pair of numbers at each point of a square grid that wraps around.
class Lattice {
public:
    explicit Lattice(int side) : _side(side) {
        Random random(side);
        for (int i = 0; i < side * side; ++i) _values.emplace_back(random.Value(), random.Value());
    }

    float Smooth(Vec2 uv) const {
        const Vec2i cell = uv * float(_side);
        const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(uv * float(_side)));
        const auto row = [&](int y) { return Lerp(At(cell + Vec2i(0, y)).x, At(cell + Vec2i(1, y)).x, t.x); };
        return Lerp(row(0), row(1), t.y);
    }

    /// The distances to the three nearest of the points scattered one to a cell.
    Vec3 Nearest(Vec2 uv) const {
        const Vec2 place = uv * float(_side);
        Vec3 nearest(2);
        for (int i = 0; i < 9; ++i) {
            const Vec2i cell = Vec2i(place) + Vec2i(i % 3 - 1, i / 3 - 1);
            float distance = glm::distance(place, Vec2(cell) + At(cell) * 0.7f + 0.15f);
            // Keeps the three sorted by passing the larger value on: 0.4 put into (0.3, 0.6, 2)
            // gives (0.3, 0.4, 0.6).
            for (int rank = 0; rank < 3; ++rank) {
                if (distance < nearest[rank]) std::swap(distance, nearest[rank]);
            }
        }
        return nearest;
    }

private:
    // The side is added first because % keeps a negative sign: with side 5, cell -1 becomes 4.
    Vec2 At(Vec2i cell) const { return _values[(cell.y + _side) % _side * _side + (cell.x + _side) % _side]; }

    int _side;
    std::vector<Vec2> _values;
};

}  // namespace

Bitmap MakeNoise() {
    const Lattice banks(5), cells(6), patches(9), puffs(18);
    Bitmap noise{Vec2i(SIZE)};
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Vec2 uv = Vec2(x, y) / float(SIZE);
            const Vec3 near = cells.Nearest(uv);
            // Weighing in the second wall rounds the corners.
            const float first = near.y - near.x, second = near.z - near.x;
            // Two equal differences of 0.5 give about 0.4. The small term avoids 0 / 0 where three
            // points are equally far.
            const float wall = 1.6f * first * second / (first + second + 1e-4f);
            const float puff = puffs.Nearest(uv).x;
            const float billow =
                0.5f * banks.Smooth(uv) + 0.32f * patches.Smooth(uv) + 0.14f * (1 - puff * puff * 1.5f);
            noise.At(x, y) =
                Rgba8::From({wall, billow, 0.6f * patches.Smooth(Vec2(uv.y, uv.x)) + 0.4f * cells.Smooth(uv)});
        }
    }
    return noise;
}

}  // namespace vx
