/*
 * Paints single graphics into a draw list and compares the area they cover with the share of their
 * rectangle that they should fill. This finds gaps, overlaps and wrong cuts without rendering a
 * pixel.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Painter.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using PaintTest = EngineTest;

/// The pixels covered, weighted by their alpha.
float Coverage(const DrawList& list) {
    float sum = 0;
    for (const auto& batch : list.Batches()) {
        // The vertices come in threes, one triangle each, with no sharing between triangles.
        for (auto v = batch.vertices.begin(); v != batch.vertices.end(); v += 3) {
            const Vec3 normal = glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
            // Half the length of the cross product is the triangle's area. The alpha of its first
            // vertex stands for the whole triangle.
            sum += glm::length(normal) / 2 * v->color.ToColor().a;
        }
    }
    return sum;
}

TEST_F(PaintTest, GraphicsCoverTheShareOfTheirRectangleThatIsAskedFor) {
    // Overlapping pieces would count twice and gaps not at all, so a sliced or tiled box must give
    // exactly 1. The square sprite that keeps its aspect covers 200 x 200 of 400 x 200, as does
    // the mask with 100 off each side. The half-clear colour gives 136 / 255 x 0.5, about 0.267.
    const std::pair<std::string, float> cases[] = {
        {R"("Image": {"sprite": "canvas/box"})", 1},
        {R"("Image": {"sprite": "canvas/box", "borderScale": 9})", 1},
        {R"("Image": {"sprite": "canvas/box", "fillAmount": 0.05})", 0.05f},
        {R"("Image": {"sprite": "canvas/box", "keepAspect": true})", 0.5f},
        {R"("Image": {"fill": "Down", "fillAmount": 0.3})", 0.3f},
        {R"("Image": {"fill": "CounterClockwise", "fillAmount": 0.625})", 0.625f},
        {R"("Image": {"fillAmount": 0})", 0},
        {R"("Image": {}, "Mask": {"padding": [100, 0]})", 0.5f},
        {R"("Image": {"color": "#fff8"}, "CanvasGroup": {"alpha": 0.5})", 0.266f},
        {R"("TextureView": {"texture": "canvas/box", "tileSize": 70, "uvOffset": -1.3})", 1},
    };
    Screen::SetSize({1080, 1920});
    for (const auto& [json, share] : cases) {
        Object& canvas =
            Spawn(R"({"Canvas": {}, "children": [{"RectTransform": {"size": [400, 200]}, )" + json + "}]}");
        DrawList list;
        Painter::PaintAll(list, Service<Canvases>().ScreenItems());
        EXPECT_NEAR(Coverage(list) / (400 * 200), share, 0.003f) << json;
        // ScreenItems collects from all canvases, so this one has to go before the next case is
        // measured.
        canvas.DestroyNow();
    }
}

}  // namespace
}  // namespace vx
