// OpenGL entry points for both front ends. We use only what OpenGL ES 3.0 (WebGL 2) has, so the
// desktop's OpenGL 3.3 core and the page's WebGL 2 run the same calls and the same shaders; only
// the shader version line differs.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

#include <string>

namespace wumple::platform {

// Put before every shader: GLSL 330 core and GLSL ES 300 read our shader bodies the same way.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslPreamble = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kGlslPreamble = "#version 330 core\nprecision mediump float;\n";
#endif

// The fragment stage of everything drawn as a tinted texture (particles, the UI): vUv, vColor.
inline constexpr const char* kTintedTextureFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

// A linked program from the two stages, each prefixed with the preamble and defines; 0 with the
// compiler's log in error when the driver refuses them.
unsigned LinkGlProgram(const char* vertex, const char* fragment, std::string& error, const char* defines = "");

}  // namespace wumple::platform
