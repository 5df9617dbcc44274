#pragma once
// Which OpenGL the build targets: desktop GL 3.3 core by default, OpenGL ES 3.0 when built
// with OSKELT_GLES defined (-DCMAKE_CXX_FLAGS=-DOSKELT_GLES). Rendering code uses no call
// above either level, and starts every shader with the prelude of the profile.

#include <string_view>

namespace Platform {

enum class GlProfile { Core33, Es30 };

#ifdef OSKELT_GLES
/// The profile this build creates its contexts with.
inline constexpr GlProfile c_GlProfile = GlProfile::Es30;
/// The first lines of every shader: the version and, for ES, default precisions that match desktop GL.
inline constexpr std::string_view c_ShaderPrelude =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n";
#else
/// The profile this build creates its contexts with.
inline constexpr GlProfile c_GlProfile = GlProfile::Core33;
/// The first lines of every shader.
inline constexpr std::string_view c_ShaderPrelude = "#version 330 core\n";
#endif

/// "OpenGL 3.3 core" or "OpenGL ES 3.0", for messages.
constexpr std::string_view GlProfileName(GlProfile profile)
{
    return profile == GlProfile::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

}  // namespace Platform
