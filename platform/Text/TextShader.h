#pragma once
// The names the text shader ("Text", assets/Shaders/Text.glsl) and the fonts' materials share.
//
// Properties: "_MainTex" the glyph atlas (set per draw), "_GradientScale" the atlas value range in
// texels (twice the font's padding), "_Color" a tint over the vertex colours (white in a font's
// material; a material made by hand must set it), "_UnderlayColor" and "_UnderlayDilate" (-1 to 1:
// how far the underlay grows past the glyph's outline, 1 reaching the full padding) with the
// keyword "UNDERLAY_ON".

#include <string_view>

namespace Platform::TextShader {

/// The shader's name for Shader::Find.
inline constexpr std::string_view c_Name = "Text";
/// The keyword that draws the underlay.
inline constexpr std::string_view c_UnderlayKeyword = "UNDERLAY_ON";

/// Identifier of "_MainTex".
int MainTexId();
/// Identifier of "_GradientScale".
int GradientScaleId();
/// Identifier of "_Color".
int ColorId();
/// Identifier of "_UnderlayColor".
int UnderlayColorId();
/// Identifier of "_UnderlayDilate".
int UnderlayDilateId();

}  // namespace Platform::TextShader
