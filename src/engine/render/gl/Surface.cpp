/*
 * Manages a picture that can be drawn into with or without multisampling. Prepare makes the
 * storage, BeginScene starts a drawing, and Resolve brings the samples into the picture texture.
 * CopyToWindow and Read take from that picture, so Resolve has to come before them.
 */
#include "engine/render/gl/Surface.h"

#include "base/Error.h"

namespace vx::gl {
namespace {

// Works on whichever framebuffer is bound at the time. With 0 samples the storage is an ordinary
// single-sampled one.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Clear(const Color& color, GLbitfield buffers) {
    // Colours in the framebuffer are premultiplied. The depth mask is turned on because glClear
    // obeys it, and blended drawing leaves it off.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

}  // namespace

Surface& Surface::Prepare(Vec2i size, int samples) {
    // Storage made by glTexStorage2D cannot be resized, so any change of size or samples starts
    // over with new GL objects.
    if (size == _size && samples == _samples) return *this;
    *this = {};
    _size = size;
    _samples = samples;

    BindTexture(PICTURE_UNIT, _picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The scene's framebuffer comes last so that it stays bound for the attachments below. With
    // multisampling, its colour renderbuffer then replaces the texture.
    for (const GLuint framebuffer : {GLuint(_pictureBuffer), GLuint(_sceneBuffer)}) {
        Bind(framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    }
    if (samples > 0) Attach(_sceneColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    Expect(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
           "the graphics driver cannot draw a picture of {} x {}", size.x, size.y);
    return *this;
}

void Surface::Bind(GLuint framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

// Without a colour, earlier contents are kept and only depth is cleared, except on the first
// drawing, when there is nothing defined to keep.
void Surface::BeginScene(std::optional<Color> clear) {
    Bind(_sceneBuffer);
    Clear(clear.value_or(CLEAR), GL_DEPTH_BUFFER_BIT | (clear || !_isDrawn ? GL_COLOR_BUFFER_BIT : 0));
    _isDrawn = true;
}

void Surface::Resolve() {
    Bind(_pictureBuffer);
    if (!_isDrawn) return Clear(CLEAR, GL_COLOR_BUFFER_BIT);
    // Without multisampling the scene was drawn straight into the picture, so there is nothing to
    // copy.
    if (_samples == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneBuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::CopyToWindow() {
    Bind(0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureBuffer);
    // The target's top and bottom are swapped, which turns the upside-down picture upright in the
    // window.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, _size.y, _size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Rows come out top first, since GL reads from the bottom and the picture is upside down.
Bitmap Surface::Read() {
    Bitmap bitmap(_size);
    Bind(_pictureBuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace vx::gl
