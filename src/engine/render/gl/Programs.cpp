/*
 * Builds GL programs from a ShaderSource and a set of variant bits, and keeps them for reuse.
 * Programs::Use looks up the pair and, if it is new, has Program compile both stages, link them
 * and tie the samplers to their texture units.
 */
#include "engine/render/gl/Programs.h"

#include <string>

#include "base/Error.h"

namespace vx::gl {
namespace {

// Longer driver messages are cut off at this size, which includes the closing zero.
constexpr GLsizei LONGEST_LOG = 1024;

void AddStage(GLuint program, GLenum stage, const ShaderSource& source, unsigned variant) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    // The version has to be the first line. Every switch is then defined as 0 or 1, because GLSL
    // ES rejects an undefined name in #if; variant 12 sets only TEXTURED and LIT to 1.
    std::string text = fmt::format("#version 300 es\n#define VARYING {}\n", isVertex ? "out" : "in");
    for (std::size_t bit = 0; bit < std::size(VARIANT_NAMES); ++bit)
        text += fmt::format("#define {} {}\n", VARIANT_NAMES[bit], variant >> bit & 1);
    text.append(SHADER_PRELUDE).append(source.shared).append(isVertex ? source.vertex : source.fragment);

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes with its program, so it can still be
    // queried below.
    glDeleteShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[LONGEST_LOG] = "";
    glGetShaderInfoLog(shader, LONGEST_LOG, nullptr, log);
    Expect(isCompiled, "the graphics driver rejects a shader: {}", log);
}

GLuint Link(const ShaderSource& source, unsigned variant) {
    const GLuint program = glCreateProgram();
    AddStage(program, GL_VERTEX_SHADER, source, variant);
    AddStage(program, GL_FRAGMENT_SHADER, source, variant);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    char log[LONGEST_LOG] = "";
    glGetProgramInfoLog(program, LONGEST_LOG, nullptr, log);
    Expect(isLinked, "the graphics driver cannot link a shader: {}", log);
    return program;
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned variant) : name(Link(source, variant)) {
    // Sampler uniforms can only be set on the program in use. They keep their values, so once is
    // enough.
    glUseProgram(name);
    glUniform1i(Find("picture"), PICTURE_UNIT);
    glUniform1i(Find("shadowMap"), SHADOW_UNIT);
    glUniform1i(Find("noise"), NOISE_UNIT);
}

const Program& Programs::Use(const ShaderSource& source, unsigned variant) {
    // The key holds the address of the source, not its text. Program is built in place, as it
    // cannot be copied, and references to map entries stay valid when more are added.
    const Program& program = _programs.try_emplace({&source, variant}, source, variant).first->second;
    glUseProgram(program.name);
    return program;
}

}  // namespace vx::gl
