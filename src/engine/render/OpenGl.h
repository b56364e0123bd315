#pragma once

// The OpenGL entry points: libepoxy's OpenGL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL2) in
// the browser, where emscripten links them itself.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
