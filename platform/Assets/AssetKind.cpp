/*
 * Maps an asset kind to a fixed list of file extensions.
 */
#include "platform/Assets/AssetKind.h"

#include <array>

namespace Platform {

std::span<const std::string_view> AssetExtensions(AssetKind kind)
{
    // The arrays are static because the returned span does not own them; it stays valid after the
    // call.
    static constexpr std::array<std::string_view, 1> picture{".png"};
    static constexpr std::array<std::string_view, 2> audio{".ogg", ".wav"};
    static constexpr std::array<std::string_view, 1> data{".json"};
    static constexpr std::array<std::string_view, 1> text{".txt"};
    static constexpr std::array<std::string_view, 1> shader{".glsl"};
    switch (kind) {
    case AssetKind::Picture: return picture;
    case AssetKind::Audio: return audio;
    case AssetKind::Data: return data;
    case AssetKind::Text: return text;
    case AssetKind::Shader: return shader;
    }
    // A value outside the enum gets no extensions, so a search finds nothing.
    return {};
}

}  // namespace Platform
