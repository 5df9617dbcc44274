#pragma once
// What an asset is, which decides the file extensions its resource path may stand for.

#include <span>
#include <string_view>

namespace Platform {

enum class AssetKind {
    Picture,  // ".png"
    Audio,    // ".ogg", then ".wav"
    Data,     // ".json"
    Text,     // ".txt"
    Shader,   // ".glsl"
};

/// The extensions (with the dot) tried for `kind`, in order of preference within one asset root.
std::span<const std::string_view> AssetExtensions(AssetKind kind);

}  // namespace Platform
