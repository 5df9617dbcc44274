#pragma once
// The font the player chose for story text. Every font it hands out gets the game's text
// underlay (a dark outline behind the glyphs), and the text views follow OnFontChanged to switch
// to the new font. At start-up it loads the font file remembered in TextSettings.CustomFontPath.
//
// A remembered path is refused, with a warning, when it names no regular file, when the file is
// larger than any font (c_MaxFontFileSize), or when its bytes are no font; the views then keep
// their default fonts and the path stays in the settings. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Core/Event.h"

namespace Platform {
class FontAsset;
}

namespace Oskelt {

class CustomFontManager {
public:
    /// The font story text uses; none until a font is set (may hold the built-in font after the
    /// settings page restores it).
    static std::shared_ptr<Platform::FontAsset> CustomFont;
    /// Shader property id of "_UnderlayColor".
    static const int UnderlayColorId;
    /// Shader property id of "_UnderlayDilate".
    static const int UnderlayDilateId;
    /// Raised after every SetFont.
    static Platform::Event<> OnFontChanged;

    /// Font files above this size are refused without being read.
    static constexpr std::uintmax_t c_MaxFontFileSize = 64u * 1024u * 1024u;

    /// The start-up set-up: resets the font engine and, when TextSettings.CustomFontPath names a
    /// usable font file, makes it the game's font and logs "CustomFont Initialize : " + its name.
    static void Initialize();
    /// Flavorizes `font`, makes it CustomFont and raises OnFontChanged.
    static void SetFont(std::shared_ptr<Platform::FontAsset> font);
    /// Applies the game's underlay to the font's material; returns the same font (null stays null).
    static std::shared_ptr<Platform::FontAsset> Flavorize(std::shared_ptr<Platform::FontAsset> font);

    /// A font's display name from its file path: the part after the last "\\" or "/" (the whole
    /// path when it has neither).
    static std::string FontDisplayName(std::string_view path);
    /// A font made with the standard creation settings from the file at `path` and named after
    /// it; null, with a warning, when the path names no regular file, the file is too large or
    /// cannot be read, or its bytes are no font.
    static std::shared_ptr<Platform::FontAsset> LoadFontFile(const std::string& path);

    /// Forgets the font and the subscribers (tests).
    static void Reset();
};

}  // namespace Oskelt
