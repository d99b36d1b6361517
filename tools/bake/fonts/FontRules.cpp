#include "bake/Rule.h"
#include "base/Error.h"
#include "engine/text/FontFace.h"

namespace vx::bake {
namespace {

/// Copies installed font files into the data, each under its name and beside the list that names it.
void BakeFaces(Job& job) {
    const Json faces = job.ReadJson(job.Source());
    for (const auto& face : faces.AsObject()) {
        At(face.first, [&] {
            const Path file = face.second.Get("file").AsText();
            Expect(std::filesystem::exists(file), "{} is missing: install the package {}", file.string(),
                   face.second.Get("package").AsText());
            const Path id = Path(job.Id()).parent_path() / face.first;
            job.Write(id.generic_string().append(FontFace::EXTENSION), ReadFile(file));
        });
    }
}

const bool registered = AddRule({.suffix = ".faces.json", .bake = BakeFaces, .code = {"tools/bake/fonts"}});

}  // namespace
}  // namespace vx::bake
