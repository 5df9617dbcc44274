#include "platform/Text/SdfGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The passes are plain loops written so that GCC vectorises them; an AVX2 copy is chosen at run
// time where the processor has it (glibc's ifunc), which halves their time again.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#define OSKELT_SDF_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define OSKELT_SDF_CLONES
#endif

namespace Platform {
namespace {

// Seed offsets are fixed point: c_OffsetScale units per pixel.
constexpr int c_OffsetScale = 128;
constexpr int16_t c_NoSeed = INT16_MAX;
// The widest spread: squared distances (up to (spread + 1)² + spread²) × 256 must fit 16 bits.
constexpr int c_MaxSpread = 10;

// Seeds are the pixels the outline passes through or touches, each with the signed distance from
// its centre to the outline (positive inside): a partly covered pixel lies coverage - 0.5 pixels
// inside; a full pixel next to an empty one (or the reverse) has the outline on their shared
// border, half a pixel away. Every pixel also gets its side: +1 inside, -1 outside.
OSKELT_SDF_CLONES void SeedPass(const uint8_t* __restrict coverage, int coverageWidth, int16_t* __restrict seeds,
                                int16_t* __restrict sides, int stride, int spread, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* __restrict row = coverage + static_cast<size_t>(y + 1) * coverageWidth + 1;
        const uint8_t* __restrict up = row - coverageWidth;
        const uint8_t* __restrict down = row + coverageWidth;
        int16_t* __restrict out = seeds + static_cast<size_t>(y) * stride + spread;
        int16_t* __restrict side = sides + static_cast<size_t>(y) * stride + spread;
        for (int x = 0; x < width; ++x) {
            const uint8_t a = row[x];
            const bool full = a == 255;
            const bool empty = a == 0;
            const bool nextToEmpty = (row[x - 1] == 0) | (row[x + 1] == 0) | (up[x] == 0) | (down[x] == 0);
            const bool nextToFull = (row[x - 1] == 255) | (row[x + 1] == 255) | (up[x] == 255) | (down[x] == 255);
            // (a - 127.5) / 255 pixels: (2a - 255) / 510 × 128 is within 0.4 % of (2a - 255) / 4.
            const int16_t partial = static_cast<int16_t>((2 * static_cast<int16_t>(a) - 255) >> 2);
            const int16_t hard = (full & nextToEmpty) ? int16_t(c_OffsetScale / 2)
                                 : (empty & nextToFull) ? int16_t(-c_OffsetScale / 2)
                                                        : c_NoSeed;
            out[x] = (full | empty) ? hard : partial;
            side[x] = a >= 128 ? int16_t(1) : int16_t(-1);
        }
    }
}

// For every pixel, the rows to the nearest seed of its own column (capped at spread + 1) and
// that seed's offset: a downward and an upward scan. Of two seeds equally far the one nearer to
// the outline as seen from the pixel's side wins.
OSKELT_SDF_CLONES void ColumnPass(const int16_t* __restrict seeds, const int16_t* __restrict sides,
                                  int16_t* __restrict squared, int16_t* __restrict offsets,
                                  int16_t* __restrict scanRows, int16_t* __restrict scanOffsets, int width,
                                  int height, int spread)
{
    const int16_t far = static_cast<int16_t>(spread + 1);
    for (int x = 0; x < width; ++x) {
        scanRows[x] = far;
        scanOffsets[x] = 0;
    }
    for (int y = 0; y < height; ++y) {
        const int16_t* __restrict in = seeds + static_cast<size_t>(y) * width;
        int16_t* __restrict outRows = squared + static_cast<size_t>(y) * width;
        int16_t* __restrict outOffsets = offsets + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int16_t seed = in[x];
            const bool isSeed = seed != c_NoSeed;
            const int16_t k = isSeed ? int16_t(0) : std::min<int16_t>(static_cast<int16_t>(scanRows[x] + 1), far);
            const int16_t offset = isSeed ? seed : scanOffsets[x];
            scanRows[x] = k;
            scanOffsets[x] = offset;
            outRows[x] = k;
            outOffsets[x] = offset;
        }
    }
    for (int x = 0; x < width; ++x) {
        scanRows[x] = far;
        scanOffsets[x] = 0;
    }
    for (int y = height - 1; y >= 0; --y) {
        const int16_t* __restrict in = seeds + static_cast<size_t>(y) * width;
        const int16_t* __restrict side = sides + static_cast<size_t>(y) * width;
        int16_t* __restrict outRows = squared + static_cast<size_t>(y) * width;
        int16_t* __restrict outOffsets = offsets + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int16_t seed = in[x];
            const bool isSeed = seed != c_NoSeed;
            const int16_t k = isSeed ? int16_t(0) : std::min<int16_t>(static_cast<int16_t>(scanRows[x] + 1), far);
            const int16_t offset = isSeed ? seed : scanOffsets[x];
            scanRows[x] = k;
            scanOffsets[x] = offset;
            const int16_t previousRows = outRows[x];
            const int16_t previousOffset = outOffsets[x];
            const bool closer = (k < previousRows) | ((k == previousRows) & (side[x] * offset < side[x] * previousOffset));
            const int16_t rows = closer ? k : previousRows;
            outRows[x] = static_cast<int16_t>(rows * rows);
            outOffsets[x] = closer ? offset : previousOffset;
        }
    }
}

// The nearest seed within ±spread columns, found as the smallest key d² × 256 + t + 128, where
// d² is the squared distance to the seed's centre and t its offset as seen from the pixel's side
// (so of seeds equally far, the one nearer to the outline wins). Keys for both sides are kept,
// each pixel takes its own side's. `squared` and `offsets` rows are `stride` wide with `spread`
// seedless columns on either side; `insideKeys` and `outsideKeys` are scratch rows of `stride`.
OSKELT_SDF_CLONES void RowPass(const int16_t* __restrict squared, const int16_t* __restrict offsets,
                               const int16_t* __restrict sides, uint16_t* __restrict insideKeys,
                               uint16_t* __restrict outsideKeys, uint16_t* __restrict bestInside,
                               uint16_t* __restrict keys, int stride, int width, int height, int spread)
{
    for (int y = 0; y < height; ++y) {
        const int16_t* __restrict row = squared + static_cast<size_t>(y) * stride;
        const int16_t* __restrict rowOffsets = offsets + static_cast<size_t>(y) * stride;
        for (int x = 0; x < stride; ++x) {
            const uint16_t base = static_cast<uint16_t>((row[x] << 8) + 128);
            insideKeys[x] = static_cast<uint16_t>(base + rowOffsets[x]);
            outsideKeys[x] = static_cast<uint16_t>(base - rowOffsets[x]);
        }
        const uint16_t* __restrict in = insideKeys + spread;
        const uint16_t* __restrict out = outsideKeys + spread;
        uint16_t* __restrict best = keys + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            bestInside[x] = in[x];
            best[x] = out[x];
        }
        for (int dx = 1; dx <= spread; ++dx) {
            const uint16_t cost = static_cast<uint16_t>(dx * dx * 256);
            for (int x = 0; x < width; ++x) {
                bestInside[x] = std::min<uint16_t>(bestInside[x],
                                                   static_cast<uint16_t>(std::min(in[x - dx], in[x + dx]) + cost));
                best[x] = std::min<uint16_t>(best[x], static_cast<uint16_t>(std::min(out[x - dx], out[x + dx]) + cost));
            }
        }
        const int16_t* __restrict side = sides + static_cast<size_t>(y) * stride + spread;
        for (int x = 0; x < width; ++x) {
            const uint16_t outside = static_cast<uint16_t>(side[x] >> 1);  // all ones outside, else zero
            best[x] = static_cast<uint16_t>((bestInside[x] & ~outside) | (best[x] & outside));
        }
    }
}

// Signed distance = side × (the distance to the nearest seed's centre + that seed's offset as
// seen from the pixel's side): exact for a straight outline met along its normal.
OSKELT_SDF_CLONES void EncodePass(const uint16_t* __restrict keys, int keyStride, const int16_t* __restrict sides,
                                  int stride, uint8_t* __restrict out, int width, int height, int spread)
{
    const float perPixel = 127.5f / static_cast<float>(spread);
    const float offsetToPixels = 1.0f / static_cast<float>(c_OffsetScale);
    for (int y = 0; y < height; ++y) {
        const uint16_t* __restrict key = keys + static_cast<size_t>(y) * keyStride;
        const int16_t* __restrict side = sides + static_cast<size_t>(y) * stride + spread;
        uint8_t* __restrict o = out + static_cast<size_t>(y) * width;
        int x = 0;
#if defined(__SSE2__)
        const __m128 vPerPixel = _mm_set1_ps(perPixel);
        const __m128 vOffsetToPixels = _mm_set1_ps(offsetToPixels);
        const __m128 vMid = _mm_set1_ps(127.5f);
        const __m128i mask = _mm_set1_epi16(255);
        const __m128i bias = _mm_set1_epi16(128);
        for (; x + 8 <= width; x += 8) {
            const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + x));
            const __m128i d2 = _mm_srli_epi16(k, 8);
            const __m128i t = _mm_sub_epi16(_mm_and_si128(k, mask), bias);
            const __m128i sd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(side + x));
            const __m128 dLo = _mm_sqrt_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(d2, _mm_setzero_si128())));
            const __m128 dHi = _mm_sqrt_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(d2, _mm_setzero_si128())));
            const __m128 tLo = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(t, t), 16)), vOffsetToPixels);
            const __m128 tHi = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(t, t), 16)), vOffsetToPixels);
            const __m128 sLo = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(sd, sd), 16));
            const __m128 sHi = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(sd, sd), 16));
            const __m128 vLo = _mm_add_ps(vMid, _mm_mul_ps(_mm_mul_ps(sLo, _mm_add_ps(dLo, tLo)), vPerPixel));
            const __m128 vHi = _mm_add_ps(vMid, _mm_mul_ps(_mm_mul_ps(sHi, _mm_add_ps(dHi, tHi)), vPerPixel));
            const __m128i words = _mm_packs_epi32(_mm_cvtps_epi32(vLo), _mm_cvtps_epi32(vHi));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(words, words));
        }
#endif
        for (; x < width; ++x) {
            const int d2 = key[x] >> 8;
            const int t = (key[x] & 255) - 128;
            const float sd = static_cast<float>(side[x]) *
                             (std::sqrt(static_cast<float>(d2)) + static_cast<float>(t) * offsetToPixels);
            o[x] = static_cast<uint8_t>(std::clamp(std::nearbyint(127.5f + sd * perPixel), 0.0f, 255.0f));
        }
    }
}

}  // namespace

void SdfGenerator::Generate(const uint8_t* coverage, int width, int height, int pitch, int spread,
                            std::vector<uint8_t>& out)
{
    if (spread < 1 || spread > c_MaxSpread)
        throw std::invalid_argument("The distance-field spread must be 1 to 10 pixels, not " + std::to_string(spread));
    out.clear();
    if (width <= 0 || height <= 0)
        return;
    const int w = width + 2 * spread;
    const int h = height + 2 * spread;

    // The bitmap inside its padding, with one more empty pixel around for the neighbour tests.
    const int coverageWidth = w + 2;
    m_Coverage.assign(static_cast<size_t>(coverageWidth) * (h + 2), 0);
    for (int y = 0; y < height; ++y)
        std::memcpy(&m_Coverage[static_cast<size_t>(y + spread + 1) * coverageWidth + spread + 1],
                    coverage + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(width));

    // Rows of the working grids are `stride` wide: `spread` seedless, outside columns on either
    // side serve the row pass, whose own rows are rounded up to whole vectors (`paddedWidth`).
    const int paddedWidth = (w + 15) / 16 * 16;
    const int stride = paddedWidth + 2 * spread;
    const size_t cells = static_cast<size_t>(stride) * h;
    m_Seeds.assign(cells, c_NoSeed);
    m_Sides.assign(cells, -1);
    SeedPass(m_Coverage.data(), coverageWidth, m_Seeds.data(), m_Sides.data(), stride, spread, w, h);

    m_Columns.resize(cells);
    m_ColumnOffsets.resize(cells);
    m_Steps.resize(static_cast<size_t>(stride));
    m_Offsets.resize(static_cast<size_t>(stride));
    ColumnPass(m_Seeds.data(), m_Sides.data(), m_Columns.data(), m_ColumnOffsets.data(), m_Steps.data(),
               m_Offsets.data(), stride, h, spread);

    m_Keys.resize(static_cast<size_t>(paddedWidth) * h);
    m_InsideKeys.resize(static_cast<size_t>(stride));
    m_OutsideKeys.resize(static_cast<size_t>(stride));
    m_BestInside.resize(static_cast<size_t>(paddedWidth));
    RowPass(m_Columns.data(), m_ColumnOffsets.data(), m_Sides.data(), m_InsideKeys.data(), m_OutsideKeys.data(),
            m_BestInside.data(), m_Keys.data(), stride, paddedWidth, h, spread);

    out.resize(static_cast<size_t>(w) * h);
    EncodePass(m_Keys.data(), paddedWidth, m_Sides.data(), stride, out.data(), w, h, spread);
}

}  // namespace Platform
