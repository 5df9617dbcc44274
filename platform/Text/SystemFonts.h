#pragma once
// Font files installed on the system, found through fontconfig.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A font file and the face inside it (a collection holds several).
struct FontFileLocation {
    std::string Path;
    int FaceIndex = 0;
};

/// The file of the font fontconfig matches best to `pattern` (":lang=zh-cn", "DejaVu Sans"),
/// or none when fontconfig fails or its best match does not support `language` (when one is given).
std::optional<FontFileLocation> FindSystemFont(const std::string& pattern, const std::string& language = "");

/// The built-in Chinese font: fontconfig's choice for ":lang=zh-cn", else the WenQuanYi Micro Hei
/// file the game's package depends on.
FontFileLocation BuiltInCjkFontLocation();

/// The whole of a file's bytes, or none when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFontFile(const std::string& path);

}  // namespace Platform
