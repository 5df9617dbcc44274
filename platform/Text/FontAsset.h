#pragma once
// A font for text: a face opened from the bytes of a font file, its glyphs rendered on first use
// as anti-aliased signed-distance fields into atlases of its own (another atlas when one is full),
// the material its texts are drawn with, and the fonts it falls back on for characters it lacks.
//
// Lookups go: the font itself, its fallback fonts in order (each with its own fallbacks), and
// last the built-in Chinese font, so that a Latin-only font still shows Chinese text. Metrics
// are loaded on first lookup; rendering into an atlas waits until a mesh needs the glyph, so
// measuring text never touches the atlases. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Render/RenderTypes.h"
#include "platform/Text/FontFace.h"

namespace Platform {

class GlyphAtlas;
class Material;

/// How a font is made from a font file: the size glyphs are sampled at, the distance-field
/// spread around each glyph, the atlas size, and whether further atlases may be added.
struct FontAssetCreationSettings {
    int SamplingPointSize = 90;
    int AtlasPadding = 9;
    int AtlasWidth = 1024;
    int AtlasHeight = 1024;
    bool MultiAtlas = true;
    int FaceIndex = 0;
};

/// One glyph of a font at the sampling size, and its place in an atlas once rendered.
struct FontGlyph {
    uint32_t Index = 0;
    GlyphMetrics Metrics;
    bool HasInk = false;        // the glyph draws something
    bool Rendered = false;      // rendered (a glyph without ink needs no atlas place)
    bool RenderFailed = false;  // could not be rendered or placed; drawn as nothing
    int AtlasIndex = -1;
    RectInt AtlasRect;          // texels, padding included
    int BitmapLeft = 0;         // origin to the rendered bitmap's left edge, padding included
    int BitmapTop = 0;          // baseline to its top edge
};

class FontAsset;

/// The glyph that draws a character and the font it comes from; empty when no font has one.
struct ResolvedGlyph {
    FontAsset* Font = nullptr;
    FontGlyph* Glyph = nullptr;
    explicit operator bool() const { return Glyph != nullptr; }
};

class FontAsset {
public:
    /// The character drawn in place of one that no font has.
    static constexpr char32_t c_MissingCharacter = 0x25A1;  // □

    /// A font from the bytes of a font file, or null when they are no usable font face (nothing is logged).
    static std::shared_ptr<FontAsset> CreateFontAsset(std::vector<uint8_t> bytes,
                                                      const FontAssetCreationSettings& settings = {});
    /// A font from the font file at `path`, read as its glyphs are needed (the file must stay as it
    /// is while the font lives: meant for installed system fonts), or null as CreateFontAsset.
    static std::shared_ptr<FontAsset> CreateFontAssetFromFile(const std::string& path,
                                                              const FontAssetCreationSettings& settings = {});
    /// The built-in Chinese font (the system's font for zh-cn, else WenQuanYi Micro Hei), made on
    /// first use with the default settings; null, with one error logged, when it cannot be read.
    static const std::shared_ptr<FontAsset>& BuiltIn();

    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    /// The font's name (the face's family name until renamed).
    std::string Name;

    /// Names and metrics of the face at the sampling size.
    const FaceInfo& GetFaceInfo() const { return m_Face->Info(); }
    /// The settings the font was made with.
    const FontAssetCreationSettings& CreationSettings() const { return m_Settings; }

    /// The fonts asked, in order, for characters this one lacks.
    const std::vector<std::shared_ptr<FontAsset>>& FallbackFontAssets() const { return m_Fallbacks; }
    /// Replaces the fallback fonts.
    void SetFallbackFontAssets(std::vector<std::shared_ptr<FontAsset>> fonts);
    /// Changes whenever the fallback fonts are replaced (texts laid out before lay out again).
    uint64_t FallbackVersion() const { return m_FallbackVersion; }

    /// True when this font's own face has a glyph for `character`.
    bool HasCharacter(char32_t character) const;
    /// This font's own glyph for `character` with its metrics, or null when the face has none.
    FontGlyph* GetGlyph(char32_t character);
    /// The glyph `character` is drawn with: from this font, its fallbacks or the built-in font.
    ResolvedGlyph Resolve(char32_t character);
    /// As Resolve, but a character no font has gives the missing-character glyph (□, else the
    /// font's ".notdef" glyph), with one warning per character and font.
    ResolvedGlyph ResolveForDisplay(char32_t character);
    /// Renders a glyph of this font into an atlas unless it is there already; false when it
    /// cannot be rendered or every atlas allowed is full.
    bool RenderGlyph(FontGlyph& glyph);
    /// Renders this font's glyphs of `characters` into its atlases; false when some character is
    /// missing from the face or could not be placed (those are appended to `missing`).
    bool TryAddCharacters(std::u32string_view characters, std::u32string* missing = nullptr);

    /// The atlases, in the order they were made.
    const std::vector<std::unique_ptr<GlyphAtlas>>& Atlases() const { return m_Atlases; }
    /// The material texts of this font are drawn with (the "Text" shader; made on first use).
    const std::shared_ptr<Material>& GetMaterial();
    /// The atlas value range in atlas texels (twice the padding), the shader's "_GradientScale".
    float GradientScale() const { return 2.0f * static_cast<float>(m_Settings.AtlasPadding); }

private:
    FontAsset(std::unique_ptr<FontFace> face, const FontAssetCreationSettings& settings);
    static bool SettingsAreUsable(const FontAssetCreationSettings& settings);
    FontGlyph* GlyphByIndex(uint32_t index);
    ResolvedGlyph ResolveIn(char32_t character, std::vector<const FontAsset*>& visited);

    std::unique_ptr<FontFace> m_Face;
    FontAssetCreationSettings m_Settings;
    std::vector<std::shared_ptr<FontAsset>> m_Fallbacks;
    uint64_t m_FallbackVersion = 0;
    std::unordered_map<uint32_t, FontGlyph> m_Glyphs;         // by glyph index; nodes never move
    std::unordered_map<char32_t, FontGlyph*> m_Characters;    // null: the face has none
    std::unordered_map<char32_t, ResolvedGlyph> m_Resolved;   // through the fallback chain
    std::unordered_set<char32_t> m_WarnedMissing;
    std::vector<std::unique_ptr<GlyphAtlas>> m_Atlases;
    std::shared_ptr<Material> m_Material;
    GlyphBitmap m_Scratch;
};

}  // namespace Platform
