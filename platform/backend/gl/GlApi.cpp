/*
 * Builds a GL program from two shader bodies and passes on the driver's log on failure.
 * LinkGlProgram compiles both stages through Compile, links them, and deletes what it made at
 * whichever step fails, so a result of 0 leaves no GL object behind. It needs a current GL
 * context.
 */
#include "platform/backend/gl/GlApi.h"

namespace wumple::platform {

namespace {

GLuint Compile(GLenum type, const char* body, std::string& error, const char* defines) {
    GLuint s = glCreateShader(type);
    // The preamble must stay first, because #version has to open the source.
    const char* parts[] = {kGlslPreamble, defines, body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader compile failed: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

unsigned LinkGlProgram(const char* vs, const char* fs, std::string& error, const char* defines) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error, defines);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error, defines);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // This only marks the shaders; they live until the program they are attached to is deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shader link failed: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace wumple::platform
