/*
 * Carries out a ViewPlan with OpenGL. Draw fills the uniform block that the shaders share, renders
 * the shadow map if the plan has a sun view, then the solids, the sky and the blended sequence. A
 * plan without a camera goes over the finished picture instead. OpenGL state carries over from
 * pass to pass, so each pass sets the blending, depth and sampler state it relies on, and the
 * order of the passes matters.
 */
#include "engine/render/gl/Device.h"

#include <glm/ext/matrix_transform.hpp>

#include "base/Error.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Noise.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/MeshPainter.h"

namespace vx::gl {
namespace {

/// The shaders' clock starts again after this long, before a float gets too coarse for smooth motion.
constexpr double CLOCK_PERIOD = 7000;
/// Shadows fade out from this share of their reach.
constexpr float SHADOW_FADE = 0.85f;
// Puts the top row of a picture first in memory, as in uploaded textures, so a camera's target can
// be sampled like any other. It also reverses the winding of triangles.
const Mat4 UPSIDE_DOWN = glm::scale(Mat4(1), Vec3(1, -1, 1));

/// The plane that gives 0 at one distance in front of the view and 1 at another.
Vec4 DepthRamp(const View& view, float from, float to) {
    // The dot product with a point (p, 1) is its depth, less from, over the span. For fog from 18
    // to 48, a depth of 33 gives 0.5.
    return Vec4(view.rotation * FORWARD, view.DepthOf(Vec3(0)) - from) / (to - from);
}

void SetBlending(bool on) {
    SetSwitch(GL_BLEND, on);
    // Blended things are tested against depth but write none, so they do not hide what is drawn
    // after them.
    glDepthMask(!on);
    glEnable(GL_DEPTH_TEST);
}

std::optional<Color> ClearColor(const Camera& camera) {
    if (camera.clear == Camera::Clear::Nothing) return std::nullopt;
    return camera.background;
}

void MakeShadowMap(GLuint texture) {
    BindTexture(SHADOW_UNIT, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ViewPlan::SHADOW_MAP_SIZE, ViewPlan::SHADOW_MAP_SIZE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now yields the result of a depth comparison instead of the depth, and linear
    // filtering can blend neighbouring results into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

Device::Device() : _noise(MakeNoise()) {
    // OpenGL returns null here when no context is current.
    Expect(glGetString(GL_VERSION) != nullptr, "nothing can be drawn without a window");
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by alpha; a colour with alpha 0 is then purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetSampling(_clamped, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    SetSampling(_repeating, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    SetSampling(_repeatingSmoothly, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    uploads.Bind(_noise, NOISE_UNIT);
    // The sampler overrides the texture's own settings, and the noise stays on its unit for later
    // draws.
    glBindSampler(NOISE_UNIT, _repeating);

    using Packed = DrawList::Packed;
    glBindVertexArray(_listLayout);
    // The attributes remember the buffer bound at this point, so it must be bound before they are
    // set. Refilling the same buffer later keeps the layout valid.
    glBindBuffer(GL_ARRAY_BUFFER, _listVertices);
    SetAttribute<Packed>(0, 3, GL_FLOAT, offsetof(Packed, position));
    SetAttribute<Packed>(1, 2, GL_FLOAT, offsetof(Packed, uv));
    SetAttribute<Packed>(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
    SetAttribute<Packed>(3, 4, GL_UNSIGNED_BYTE, offsetof(Packed, outlineColor));
    SetAttribute<Packed>(4, 4, GL_UNSIGNED_BYTE, offsetof(Packed, style));
    SetAttribute<Packed>(5, 1, GL_FLOAT, offsetof(Packed, coverage));
}

void Device::Draw(const ViewPlan& plan, Surface& surface) {
    MeshPainter painter(_programs, uploads, plan.queue.sunView.has_value());
    SetScene(plan);
    if (const Camera* camera = plan.queue.camera) {
        // Comes before BeginScene because it binds its own framebuffer and viewport.
        if (plan.queue.sunView) DrawShadowMap(plan, painter);
        surface.BeginScene(ClearColor(*camera));
        DrawSolids(plan, painter);
        // Comes before the blended things: they write no depth, so a later sky could paint over
        // them.
        if (camera->clear == Camera::Clear::Sky) DrawSky(plan);
    } else {
        // What the cameras drew is resolved first, and the overlay then goes on top.
        surface.Resolve();
    }
    DrawBlended(plan, painter);
}

void Device::SetScene(const ViewPlan& plan) {
    const View& view = plan.queue.view;
    const Sky& sky = plan.sky;
    // Without fog the plane is all zeros, which gives 0 at every point.
    const bool hasFog = plan.queue.camera && !plan.queue.camera->orthographic;
    // With no sun view, the camera's matrix fills the unused slot. Wind travels as the fourth part
    // of the sun and cloud cover as the alpha of the cloud colour. Shadows that reach 30 fade from
    // 25.5.
    const SceneBlock block{.viewProjection = UPSIDE_DOWN * view.viewProjection,
                           .sunProjection = plan.queue.sunView.value_or(view).viewProjection,
                           .eye = {view.position, std::fmod(Time::Now(), CLOCK_PERIOD)},
                           .sun = {Normalized(sky.sun), sky.wind},
                           .fogPlane = hasFog ? DepthRamp(view, sky.fogStart, sky.fogEnd) : Vec4(0),
                           .shadowPlane = DepthRamp(view, sky.shadowDistance * SHADOW_FADE, sky.shadowDistance),
                           .light = sky.light,
                           .shade = sky.shade,
                           .zenith = sky.zenith,
                           .horizon = sky.horizon,
                           .cloud = sky.cloudColor.WithAlpha(sky.clouds)};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _scene);
    // Fresh storage for each view spares the driver from waiting for draws that still read the
    // last block.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void Device::DrawShadowMap(const ViewPlan& plan, MeshPainter& painter) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowBuffer);
    // Made on first use, and after the framebuffer is bound, since the map attaches itself to the
    // bound one.
    if (!_shadowMap.Exists()) MakeShadowMap(_shadowMap);
    glViewport(0, 0, ViewPlan::SHADOW_MAP_SIZE, ViewPlan::SHADOW_MAP_SIZE);
    // Must precede the clear: glClear obeys the depth mask, which the blended pass of the last
    // view left off.
    SetBlending(false);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that lit surfaces do not shade themselves.
    glPolygonOffset(2, 4);
    for (const ViewPlan::Part& part : plan.casters) painter.DrawCaster(part);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

GLuint Device::MeshSampler() {
    // Looked up at each pass, so a new quality level takes effect without rebuilding any texture.
    return Quality::Current().blendedMipmaps ? _repeatingSmoothly : _repeating;
}

void Device::DrawSolids(const ViewPlan& plan, MeshPainter& painter) {
    SetBlending(false);
    glBindSampler(PICTURE_UNIT, MeshSampler());
    for (const ViewPlan::Part& part : plan.solids) painter.DrawSolid(part);
}

void Device::DrawSky(const ViewPlan& plan) {
    const View& view = plan.queue.view;
    // Half the view's height at depth 1: a field of 60 degrees gives about 0.577.
    const float rise = std::tan(glm::radians(plan.queue.camera->fieldOfView) / 2);
    const Program& program = _programs.Use(SKY_SHADER, plan.sky.clouds > 0 ? CLOUDY : 0u);
    SetUniform(program.model, Trs(Vec3(0), view.rotation, {rise * view.Aspect(), rise, 1}));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // No buffer feeds these three corners, so the vertex shader has to make them itself.
    glBindVertexArray(_noLayout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Service<FrameStats>().CountDraw(3);
}

void Device::DrawBlended(const ViewPlan& plan, MeshPainter& painter) {
    const std::span vertices = plan.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, _listVertices);
    // Every run's vertices go up at once; DrawRun then picks its stretch by first and count.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    SetBlending(true);
    for (const auto& step : plan.blended) {
        if (const auto* run = std::get_if<ViewPlan::Run>(&step)) {
            DrawRun(*run, plan.queue.view);
        } else {
            // Set for each part, because a run with a texture leaves the clamped sampler on this
            // unit.
            glBindSampler(PICTURE_UNIT, MeshSampler());
            painter.DrawBlended(std::get<ViewPlan::Part>(step));
        }
    }
}

void Device::DrawRun(const ViewPlan::Run& run, const View& view) {
    unsigned variant = 0;
    if (run.texture) {
        variant = run.texture->GetFormat() == Texture::Format::DistanceField ? GLYPHS : TEXTURED;
        uploads.Bind(*run.texture, PICTURE_UNIT);
        glBindSampler(PICTURE_UNIT, _clamped);
    }
    Mat4 projection = view.viewProjection;
    // Maps pixels to clip space: in a view 800 wide, x = 0 goes to -1 and x = 400 to 0.
    if (run.placement == DrawQueue::Placement::Flat)
        projection = Trs({-1, -1, 0}, NO_ROTATION, {2.0f / Vec2(view.size), 0});
    SetUniform(_programs.Use(LIST_SHADER, variant).model, UPSIDE_DOWN * projection);
    // Placements other than InWorld ignore depth, so solids cannot cover them.
    SetSwitch(GL_DEPTH_TEST, run.placement == DrawQueue::Placement::InWorld);
    // A mirrored sprite has its winding reversed and must still show.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_listLayout);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    Service<FrameStats>().CountDraw(run.count);
}

}  // namespace vx::gl
