/*
 * Bakes an .svg source into a PNG, or into one per variant, and writes a .slice beside it when the
 * picture asks for one. BakePicture reads the root as written to choose what to bake, the expander
 * resolves it for each variant, and Painter draws the result.
 */
#include "bake/Rule.h"
#include "bake/pictures/Painter.h"
#include "bake/pictures/SvgExpander.h"
#include "base/Error.h"

namespace vx::bake {
namespace {

/// Adds the finish that all icons share, where the picture does not say otherwise.
void FinishIcon(Element& icon) {
    // insert leaves attributes that are already there alone, so a piece with data-outline="0"
    // keeps that and gets no outline.
    icon.attributes.insert({{"viewBox", "0 0 160 160"}, {"data-outline", "2"}, {"data-shadow", "5"}});
    for (Element& piece : icon.children) piece.attributes.insert({{"data-bevel", "7"}, {"data-outline", "5"}});
}

void WriteSlice(Job& job, const std::string& id, const std::vector<float>& slice, Vec2 size) {
    // Checked first, because the minimum below needs at least one number.
    Expect(slice.size() == 4, "data-slice takes four numbers: left, top, right and bottom");
    // On a picture 160 wide, a left of 90 and a right of 80 add up to 170 and are refused.
    Expect(std::ranges::min(slice) >= 0 && slice[0] + slice[2] <= size.x && slice[1] + slice[3] <= size.y,
           "data-slice does not fit the picture");
    job.Write(id + ".slice", fmt::format("[{}]", fmt::join(slice, ",")));
}

void WritePicture(Job& job, const std::string& id, Element picture) {
    if (picture.Has("data-icon")) FinishIcon(picture);
    const Painter painter(picture, ParseShade(Expander(job).Substitute("$color.ink").AsText()));
    job.Write(id + ".png", painter.Paint().ToBitmap().ToPng());
    if (picture.Has("data-slice")) WriteSlice(job, id, picture.Numbers("data-slice"), painter.Size());
}

void BakePicture(Job& job) {
    SvgExpander expander(job);
    const Element& source = expander.File(job.Source());
    Expect(source.tag == "svg", "the root is <{}>, not <svg>", source.tag);
    // An abstract picture bakes to nothing itself, but others can still link to it.
    if (source.Has("data-abstract")) return;
    if (!source.Has("data-variants")) return WritePicture(job, job.Id(), expander.Picture({}));
    for (const std::string& variant : Words(source.Get("data-variants"))) {
        // With variants there is no output under the plain id. One expander serves them all, so a
        // source file is parsed once.
        At(variant, [&] { WritePicture(job, job.Id() + "_" + variant, expander.Picture({{"variant", variant}})); });
    }
}

const bool registered = AddRule({.suffix = ".svg", .bake = BakePicture, .code = {"tools/bake/pictures"}});

}  // namespace
}  // namespace vx::bake
