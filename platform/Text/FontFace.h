#pragma once
// One font face opened from the bytes of a font file, scaled to a fixed sampling size: glyph
// lookup by code point, unhinted metrics, and glyphs rendered as signed-distance fields.
// Sizes are pixels at the sampling size; y is up from the baseline.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Text/FontEngine.h"
#include "platform/Text/SdfGenerator.h"

struct FT_FaceRec_;
struct FT_StreamRec_;

namespace Platform {

/// The face's names and vertical metrics at the sampling size.
struct FaceInfo {
    std::string FamilyName;
    std::string StyleName;
    int PointSize = 0;      // the sampling size, in pixels per em
    float Ascender = 0;     // above the baseline
    float Descender = 0;    // below the baseline (negative)
    float LineHeight = 0;   // baseline to baseline
    int GlyphCount = 0;
};

/// A glyph's box and advance at the sampling size.
struct GlyphMetrics {
    float Width = 0;
    float Height = 0;
    float BearingX = 0;  // origin to the box's left edge
    float BearingY = 0;  // baseline to the box's top edge
    float Advance = 0;   // pen movement
};

/// A glyph rendered as a distance field, padding included.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  // origin to the bitmap's left edge
    int Top = 0;   // baseline to the bitmap's top edge
    std::vector<uint8_t> Pixels;  // Width × Height, top row first
};

class FontFace {
public:
    /// The face `faceIndex` of a font file's bytes at `pointSize` pixels per em, or null when the
    /// bytes are no scalable font with a Unicode character map.
    static std::unique_ptr<FontFace> Open(std::vector<uint8_t> bytes, int faceIndex, int pointSize);
    /// As Open, from the font file at `path`, which FreeType reads as glyphs are asked for instead
    /// of holding the whole file in memory; null when it cannot be opened.
    static std::unique_ptr<FontFace> OpenFile(const std::string& path, int faceIndex, int pointSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Names and metrics.
    const FaceInfo& Info() const { return m_Info; }
    /// The glyph that draws `character`, or 0 when the face has none.
    uint32_t GlyphIndex(char32_t character) const;
    /// The metrics of a glyph; false when it cannot be loaded.
    bool LoadMetrics(uint32_t glyphIndex, GlyphMetrics& metrics);
    /// Renders a glyph anti-aliased and turns it into a distance field with `padding` pixels of
    /// spread on every side; false when it cannot be rendered. A glyph without ink gives an empty bitmap.
    bool RenderSdf(uint32_t glyphIndex, int padding, GlyphBitmap& bitmap);

private:
    FontFace() = default;
    // Checks the face FreeType opened and reads its names and metrics; null when it is unusable.
    static std::unique_ptr<FontFace> Finish(std::unique_ptr<FontFace> face, FT_FaceRec_* raw, int pointSize);

    std::vector<uint8_t> m_Bytes;  // FreeType reads the file from here for the face's whole life (empty when opened by path)
    std::unique_ptr<FT_StreamRec_> m_Stream;  // the open file FreeType reads when opened by path; outlives the face
    FontEngine::LibraryHandle m_Library;
    FT_FaceRec_* m_Face = nullptr;
    FaceInfo m_Info;
    SdfGenerator m_Sdf;
};

}  // namespace Platform
