#pragma once
// Plain values shared by the render device, its back ends and the objects above it.
//
// Conventions of the whole rendering layer: texture rows run bottom-up (row 0 is the bottom,
// texture coordinate v = 0), every texture on the device holds premultiplied alpha (pictures are
// premultiplied when they are uploaded), and there is no depth buffer: draws are sorted instead.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Platform {

/// A device object (texture, program, mesh); 0 is none. Valid only on the device that made it.
using GpuHandle = uint32_t;

enum class TextureFormat {
    RGBA32,  // 8 bits per channel, red, green, blue, alpha: the default colour format
    RGB24,   // 8 bits per channel, no alpha (reads as opaque)
    R8,      // one 8-bit channel (glyph atlases, masks)
};

/// Bytes per pixel of a format.
constexpr int BytesPerPixel(TextureFormat format)
{
    return format == TextureFormat::RGBA32 ? 4 : format == TextureFormat::RGB24 ? 3 : 1;
}

enum class FilterMode {
    Point,      // nearest texel
    Bilinear,   // linear within a level (the nearest mipmap level when there are mipmaps)
    Trilinear,  // linear within and between mipmap levels
};

enum class WrapMode {
    Clamp,   // coordinates outside [0, 1] read the border texels
    Repeat,  // the texture tiles
    Mirror,  // the texture tiles, every other copy mirrored
};

/// How a texture is sampled.
struct SamplerState {
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;
    bool operator==(const SamplerState&) const = default;
};

/// What the device needs to make a texture's storage.
struct TextureDesc {
    int Width = 0;
    int Height = 0;
    TextureFormat Format = TextureFormat::RGBA32;
    bool Mipmaps = false;
    bool RenderTarget = false;
};

/// Blend factors, numbered as the game's blend-mode records number them.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// Blend operations the device offers (the game's numbers 0 to 4; the logical and advanced
/// operations of its table have no GL 3.3 / GLES 3.0 equivalent and fall back to Add).
enum class BlendOp {
    Add = 0,
    Subtract = 1,
    ReverseSubtract = 2,
    Min = 3,
    Max = 4,
};

/// The blending of one draw: result = Src × source ⊕ Dst × destination, for colour and alpha alike.
struct BlendState {
    bool Enabled = false;
    BlendFactor Src = BlendFactor::One;
    BlendFactor Dst = BlendFactor::Zero;
    BlendOp Op = BlendOp::Add;
    bool operator==(const BlendState&) const = default;
};

/// A rectangle of whole pixels; (X, Y) is its lower-left corner.
struct RectInt {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const RectInt&) const = default;
};

/// A colour of four 8-bit channels, as texture pixels hold it.
struct Color32 {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;
    bool operator==(const Color32&) const = default;
};

/// One vertex of every mesh the device draws (attribute locations 0, 1 and 2 of the shaders).
struct Vertex {
    glm::vec3 Position{0};
    glm::vec4 Color{1};
    glm::vec2 TexCoord{0};
};

}  // namespace Platform
