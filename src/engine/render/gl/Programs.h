#pragma once

#include <map>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shaders.h"

namespace vx::gl {

/// One variant of a shader, with the locations of its uniforms; -1, which GL ignores, for those it lacks.
class Program {
public:
    Program(const ShaderSource& source, unsigned variant);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;

    const GLuint name;
    const GLint model = Find("model");
    const GLint normalMatrix = Find("normalMatrix");
    const GLint joints = Find("joints");
    const GLint baseColor = Find("baseColor");
    const GLint tint = Find("tint");
    const GLint finish = Find("finish");
    const GLint mapping = Find("mapping");
    const GLint shape = Find("shape");
    const GLint foam = Find("foam");

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }
};

/// Compiles each variant when it is first used.
class Programs {
public:
    const Program& Use(const ShaderSource& source, unsigned variant);

private:
    std::map<std::pair<const ShaderSource*, unsigned>, Program> _programs;
};

inline void SetUniform(GLint location, const Mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]);
}

inline void SetUniform(GLint location, const Color& color) {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}

}  // namespace vx::gl
