#pragma once
// The shader file format: one ".glsl" file per shader under assets/Shaders/, found by the
// shader's name ("Oskelt/CrossFade" is assets/Shaders/Oskelt/CrossFade.glsl). The file is GLSL
// cut into sections by directive lines (a directive starts its line with one of these words;
// every other line, "#define" and "#if" included, is GLSL):
//
//   #keywords A B        keywords the shader is compiled with or without (each enabled one is
//                        #defined); a variant is compiled on first use of each combination
//   #common              GLSL placed before the stage code of every pass (uniforms, functions)
//   #pass [Name]         starts a pass; passes are numbered from 0 in file order
//   #blend Src Dst [Op]  blending of the pass: factors Zero, One, DstColor, SrcColor,
//                        OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha, OneMinusDstAlpha,
//                        SrcAlphaSaturate, OneMinusSrcAlpha; operations Add, Subtract,
//                        ReverseSubtract, Min, Max; or "[_Float]" / "[_Float=Default]" to read a
//                        number (the blend-mode numbering) from a material float at draw time.
//                        "#blend off" (the default) writes the pass's output as it is.
//   #manual              cameras skip the pass; only a command list or a blit naming it draws it
//   #vertex, #fragment   the stage's code, with its main(); every pass names both, and a section
//                        may stay empty when #common supplies that stage's main() under
//                        "#ifdef VERTEX" or "#ifdef FRAGMENT" (both are defined per stage)
//   #include Name        in #common, #vertex or #fragment: pastes the shared piece Name there, a
//                        file of plain GLSL (no directives) that several shaders use; the asset
//                        store holds it at "Shaders/Include/Name". Compiler messages name the
//                        piece's lines under source string k, the piece's place (from 1) among
//                        the file's includes; the file itself is source string 0.
//
// Lines before the first directive are comments for the reader and are ignored. Each stage is
// compiled as: the profile's version prelude, the keyword defines, the layer's built-ins (below),
// the common section, the stage section (with #line so that messages name file lines).
// Built-ins: vertex inputs a_Position (vec3), a_Color (vec4, the vertex colour, straight alpha)
// and a_TexCoord (vec2); uniforms _ObjectToWorld, _MatrixV, _MatrixP, _MatrixVP (mat4) and
// _ScreenParams (target width, height, 1 / width, 1 / height); ObjectToClipPos(vec3); the
// fragment output o_Color; PremultiplyColor(vec4). Textures hold premultiplied alpha, so a pass
// that blends over the target uses "#blend One OneMinusSrcAlpha". A sampler "X" may be joined
// by "uniform vec4 X_ST;" (scale xy, offset zw) and "uniform vec4 X_TexelSize;" (1/w, 1/h, w, h;
// zero when no texture is bound, which tells an optional texture from a missing one).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Render/RenderTypes.h"

namespace Platform {

/// A shader file that does not follow the format.
class ShaderFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A blend factor or operation: fixed, or read from a material float.
struct BlendSetting {
    int Fixed = 0;        // the value when PropertyId is -1
    int PropertyId = -1;  // material float holding the value
    int Default = 0;      // the value when that float is not set
};

/// One pass as written in the file.
struct ShaderPassSource {
    std::string Name;
    bool BlendEnabled = false;
    BlendSetting Src{1};
    BlendSetting Dst{0};
    BlendSetting Op{0};
    bool Manual = false;
    bool HasVertex = false;
    std::string Vertex;
    int VertexLine = 1;  // file line of the section's first line
    bool HasFragment = false;
    std::string Fragment;
    int FragmentLine = 1;
};

/// A parsed shader file.
struct ShaderSource {
    std::vector<std::string> Keywords;
    std::string Common;
    int CommonLine = 1;
    std::vector<ShaderPassSource> Passes;
};

/// The text of a shared piece by its name after "#include", or nullopt when there is none.
using ShaderIncludeLoader = std::function<std::optional<std::string>(std::string_view name)>;

/// Parses a shader file; `name` is for messages, `include` supplies the shared pieces.
/// Throws ShaderFormatError.
ShaderSource ParseShaderSource(std::string_view name, std::string_view text, const ShaderIncludeLoader& include);

}  // namespace Platform
