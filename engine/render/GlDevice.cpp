/*
 * Builds shader programs in GL and reports failures through the log, handing back 0 and leaving no
 * GL objects behind when a stage does not compile or link.
 */
#include "engine/render/GlDevice.h"

#include "engine/base/Log.h"

#include <string>

namespace {
GLuint Compile(GLenum kind, std::string_view source, std::string_view name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length goes along because a string_view need not end in a zero.
    auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error("The {} shader of {} does not compile: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log);
    glDeleteShader(shader);
    return 0;
}
} // namespace

GLuint GlDevice::Program(std::string_view name, std::string_view vertex, std::string_view fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    // Both stages are compiled before this test, so errors in both are logged in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Log::Error("The shaders of {} do not link: {}", name, log);
    glDeleteProgram(program);
    return 0;
}
