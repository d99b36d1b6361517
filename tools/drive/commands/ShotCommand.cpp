/*
 * Captures a picture at the highest quality into a PNG file and answers with its checksum and
 * render counts.
 */
#include "base/Compression.h"
#include "drive/Commands.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

namespace vx::drive {
namespace {

Json Shot(Driver& driver, Arguments& arguments) {
    const Path file = std::filesystem::absolute(arguments.Name());
    driver.NeedGraphics();
    // Kept so that the shot leaves the session's quality level unchanged.
    const int level = Quality::Level();
    Quality::SetLevel(Quality::HIGHEST);
    const std::string png = Renderer::Capture().ToPng();
    Quality::SetLevel(level);
    WriteFile(file, png);
    const FrameStats& stats = Renderer::Stats();
    // The checksum covers the encoded PNG bytes, not the raw pixels.
    return Json::Members{{"checksum", Crc32(png)}, {"draws", stats.draws}, {"triangles", stats.triangles}};
}

const bool registered = AddCommand("shot", Shot);

}  // namespace
}  // namespace vx::drive
