#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace vx::gl {

/// Something to draw into. Cameras draw its scene, which has depth and may be multisampled; Resolve turns that into
/// its picture, over which flat things can be drawn cheaply.
class Surface {
public:
    /// Keeps what it has when nothing changes.
    Surface& Prepare(Vec2i size, int samples);
    Vec2i Size() const { return _size; }
    GLuint Picture() { return _picture; }

    /// Makes it count as transparent black until the next scene is begun.
    void Discard() { _isDrawn = false; }
    /// Binds the scene, and clears its depth and, when one is given, its colour.
    void BeginScene(std::optional<Color> clear);
    /// Binds the picture.
    void Resolve();
    /// These two take the resolved picture.
    void CopyToWindow();
    Bitmap Read();

private:
    void Bind(GLuint framebuffer) const;

    Vec2i _size{0};
    int _samples = 0;
    bool _isDrawn = false;
    TextureName _picture;
    Renderbuffer _sceneColor;
    Renderbuffer _depth;
    Framebuffer _pictureBuffer;
    Framebuffer _sceneBuffer;
};

}  // namespace vx::gl
