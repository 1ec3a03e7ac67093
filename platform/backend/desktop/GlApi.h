// OpenGL entry points for the desktop renderer. We target 3.3 core but only use what OpenGL ES 3.0
// also has, so a mobile port can swap this header and the shader preamble.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL_opengl.h>
