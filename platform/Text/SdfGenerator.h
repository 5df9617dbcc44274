#pragma once
// Signed-distance fields from anti-aliased coverage bitmaps, for the glyph atlases.
//
// FreeType's own SDF renderer measures the distance to the outline's curves for every pixel and
// takes milliseconds per glyph at the sampling size of 90 pixels; a page of new Chinese text
// would stall for seconds. Instead the glyph is rasterised with ordinary anti-aliasing and the
// distances are computed on the pixel grid. Pixels the outline passes through (partly covered
// ones, and full pixels touching empty ones) are seeds that know their own signed distance to the
// outline from their coverage. A separable Euclidean distance transform limited to `spread`
// pixels (a vertical scan, then a minimum over ±spread columns, in integer arithmetic that the
// compiler vectorises) finds every pixel's nearest seed and carries that seed's distance along;
// the pixel's distance is the seed's plus (inside) or minus (outside) the distance between them.
// The result stays within a few hundredths of a pixel of FreeType's on average, at a few
// hundredths of a millisecond per glyph.
//
// Encoding: byte = 127.5 + d × 127.5 / spread, clamped, where d is the signed distance in
// pixels (positive inside the glyph); 0.5 (as a normalised texture value) lies on the outline
// and the byte range covers `spread` pixels on either side.

#include <cstdint>
#include <vector>

namespace Platform {

class SdfGenerator {
public:
    /// Fills `out` with the distance field of `coverage` (width × height bytes, rows `pitch`
    /// bytes apart, top row first) with `spread` (1 to 10) pixels added on every side: (width + 2 spread) ×
    /// (height + 2 spread) bytes, top row first. An empty bitmap gives an empty field.
    void Generate(const uint8_t* coverage, int width, int height, int pitch, int spread, std::vector<uint8_t>& out);

private:
    std::vector<uint8_t> m_Coverage;  // the padded bitmap with a one-pixel empty border
    std::vector<int16_t> m_Seeds;           // each seed's signed distance to the outline, or "none"
    std::vector<int16_t> m_Columns;         // squared rows to the nearest seed in the same column
    std::vector<int16_t> m_ColumnOffsets;   // that seed's distance to the outline
    std::vector<int16_t> m_Sides;           // +1 inside the glyph, -1 outside
    std::vector<uint16_t> m_Keys;           // the nearest seed's squared distance and offset
    std::vector<uint16_t> m_InsideKeys;     // row pass scratch: keys seen from inside
    std::vector<uint16_t> m_OutsideKeys;    // and from outside
    std::vector<uint16_t> m_BestInside;     // the best inside key of each pixel
    std::vector<int16_t> m_Steps;           // scan state: rows since the last seed, per column
    std::vector<int16_t> m_Offsets;         // scan state: that seed's distance to the outline
};

}  // namespace Platform
