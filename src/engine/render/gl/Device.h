/*
 * Declares the object that turns a ViewPlan into GL calls on a Surface, in separate steps for the
 * shadow map, solid parts, sky and blended parts, which share its programs and GL objects.
 */
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/ViewPlan.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace vx::gl {

class MeshPainter;

/// Carries out plans on the current GL context.
class Device {
public:
    /// Throws when there is no context.
    Device();

    Surface screen;
    Uploads uploads;

    void Draw(const ViewPlan& plan, Surface& surface);

private:
    void SetScene(const ViewPlan& plan);
    void DrawShadowMap(const ViewPlan& plan, MeshPainter& painter);
    void DrawSolids(const ViewPlan& plan, MeshPainter& painter);
    void DrawSky(const ViewPlan& plan);
    void DrawBlended(const ViewPlan& plan, MeshPainter& painter);
    void DrawRun(const ViewPlan::Run& run, const View& view);
    GLuint MeshSampler();

    Programs _programs;
    // A Name deletes its GL object in its destructor, so the context must still be current when
    // the device goes.
    Buffer _scene;
    Buffer _listVertices;
    VertexArray _listLayout;
    VertexArray _noLayout;
    Sampler _clamped;
    Sampler _repeating;
    Sampler _repeatingSmoothly;
    TextureName _shadowMap;
    Framebuffer _shadowBuffer;
    Texture _noise;
};

}  // namespace vx::gl
