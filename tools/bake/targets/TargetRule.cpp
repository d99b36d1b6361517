/*
 * Bakes a .target.json source, whose one required field is a size, into a PNG of that size under
 * the job's id.
 */
#include "bake/Rule.h"
#include "engine/fields/Fields.h"
#include "engine/render/Bitmap.h"

namespace vx::bake {
namespace {

constexpr int LONGEST_SIDE = 2048;

/// A blank texture for a camera to draw into.
struct Target {
    Vec2i size{0};

    void Describe(Fields& f) { f.Require("size", size); }
};

void BakeTarget(Job& job) {
    const Vec2i size = FromJson<Target>(job.ReadJson(job.Source()), {.strict = true}).size;
    // The smaller side is held above 0 and the larger to the limit, so 2048 by 1 passes while 0 by
    // 64 and 2049 by 1 fail before a bitmap is made.
    Expect(std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= LONGEST_SIDE,
           "size: each side must be from 1 to {}", LONGEST_SIDE);
    job.Write(job.Id() + ".png", Bitmap(size).ToPng());
}

const bool registered = AddRule({.suffix = ".target.json", .bake = BakeTarget, .code = {"tools/bake/targets"}});

}  // namespace
}  // namespace vx::bake
