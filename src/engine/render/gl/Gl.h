#pragma once

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

/// The only code that talks to OpenGL; nothing outside engine/render includes it. Everything is drawn upside down into
/// framebuffers of its own, so that a picture's top row comes first whether it was loaded or drawn. Colours are
/// premultiplied by their alpha.
namespace vx::gl {

enum TextureUnit { PICTURE_UNIT, SHADOW_UNIT, NOISE_UNIT };

/// Owns one GL object, which is made when it is first used.
template <auto Make, auto Delete>
class Name {
public:
    Name() = default;
    Name(Name&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Name& operator=(Name&& other) noexcept { return std::swap(_name, other._name), *this; }
    ~Name() {
        if (_name) Delete(1, &_name);
    }

    bool Exists() const { return _name != 0; }
    operator GLuint() {
        if (!_name) Make(1, &_name);
        return _name;
    }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

inline void SetSampling(GLuint sampler, GLint minifying, GLint wrapping) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifying);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapping);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapping);
}

/// Feeds a shader input from the bound buffer of V. Bytes are read as 0 to 1.
template <class V>
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    const bool isNormalized = type == GL_UNSIGNED_BYTE || type == GL_BYTE;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): with a bound buffer, GL takes the offset into it as a pointer.
    glVertexAttribPointer(location, count, type, isNormalized, sizeof(V), reinterpret_cast<void*>(offset));
}

}  // namespace vx::gl
