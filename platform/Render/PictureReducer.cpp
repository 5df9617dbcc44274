#include "platform/Render/PictureReducer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

// One RGBA pixel as four floats, so that each step below is one four-wide operation on any target.
using Pixel = float __attribute__((vector_size(16)));
using PixelBytes = uint8_t __attribute__((vector_size(4)));

// The compiler does the conversions between bytes and floats lane by lane, so on x86 they are
// spelled out: each one a few instructions, and the byte packing saturates, which clamps for free.
Pixel LoadBytes(const uint8_t* rgba)
{
#if defined(__SSE2__)
    int word;
    std::memcpy(&word, rgba, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero);
    return reinterpret_cast<Pixel>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(bytes, zero)));
#else
    PixelBytes bytes;
    std::memcpy(&bytes, rgba, sizeof bytes);
    return __builtin_convertvector(bytes, Pixel);
#endif
}

Pixel LoadSum(const float* sums)
{
    Pixel sum;
    std::memcpy(&sum, sums, sizeof sum);
    return sum;
}

void StoreSum(float* sums, Pixel sum)
{
    std::memcpy(sums, &sum, sizeof sum);
}

// Rounded to nearest and clamped to a byte.
void StoreBytes(uint8_t* rgba, Pixel value)
{
    value += 0.5f;
#if defined(__SSE2__)
    // Truncating to integers, then packing with saturation, clamps to 0 and 255.
    const __m128i words = _mm_cvttps_epi32(reinterpret_cast<__m128>(value));
    const __m128i shorts = _mm_packs_epi32(words, words);
    const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts));
#else
    value = value < 0.0f ? 0.0f : value;
    value = value > 255.0f ? 255.0f : value;
    const PixelBytes bytes = __builtin_convertvector(value, PixelBytes);
#endif
    std::memcpy(rgba, &bytes, sizeof bytes);
}

// What one source row does to the output row being summed, pixel by pixel given that pixel of
// the row reduced across: starts the sum or adds to it, and when the row is the output row's
// last, writes it out, and when it also covers the next output row, starts that one's sum.
enum class Finish { No, Write, WriteAndStartNext };

template <bool c_Starts, Finish c_Finish>
struct Down {
    float* Sums;
    uint8_t* Out;
    float Weight;
    float NextWeight;

    void operator()(size_t i, Pixel across) const
    {
        Pixel sum = across * Weight;
        if constexpr (!c_Starts)
            sum = LoadSum(Sums + i * 4) + sum;
        if constexpr (c_Finish == Finish::No) {
            StoreSum(Sums + i * 4, sum);
        } else {
            StoreBytes(Out + i * 4, sum);
            if constexpr (c_Finish == Finish::WriteAndStartNext)
                StoreSum(Sums + i * 4, across * NextWeight);
        }
    }
};

// Any scale across: output pixel i sums the `taps` source pixels from first[i] on, each channel by
// the same weight. A fixed tap count (the common scales need 2 to 4) lets the compiler unroll it;
// 0 reads the count from `width`.
template <int c_Taps, class Sink>
void ReduceAcross(const uint8_t* source, const int* first, const float* weights, int width, int outputs, Sink sink)
{
    const int taps = c_Taps > 0 ? c_Taps : width;
    for (int i = 0; i < outputs; ++i, weights += taps) {
        const uint8_t* pixel = source + static_cast<size_t>(first[i]) * 4;
        Pixel sum = {0, 0, 0, 0};
        for (int k = 0; k < taps; ++k)
            sum += LoadBytes(pixel + k * 4) * weights[k];
        sink(static_cast<size_t>(i), sum);
    }
}

// A scale of exactly c_Outputs / c_Sources across repeats the same taps every c_Sources source
// pixels, so they are known here: each source pixel is read once, and no index or weight is looked up.
template <int c_Outputs, int c_Sources>
struct Pattern {
    static constexpr int First(int output) { return output * c_Sources / c_Outputs; }
    static constexpr int Last(int output) { return ((output + 1) * c_Sources + c_Outputs - 1) / c_Outputs - 1; }
    // The share of output pixel `output` that source pixel `source` covers.
    static constexpr float Weight(int output, int source)
    {
        const int covered = std::min((output + 1) * c_Sources, (source + 1) * c_Outputs) -
                            std::max(output * c_Sources, source * c_Outputs);
        return static_cast<float>(covered) / c_Sources;
    }

    template <class Sink>
    static void ReduceAcross(const uint8_t* source, int outputs, Sink sink)
    {
        for (int period = 0; period < outputs / c_Outputs; ++period, source += c_Sources * 4) {
            Pixel pixels[c_Sources];
#pragma GCC unroll 16
            for (int k = 0; k < c_Sources; ++k)
                pixels[k] = LoadBytes(source + k * 4);
#pragma GCC unroll 16
            for (int output = 0; output < c_Outputs; ++output) {
                Pixel sum = pixels[First(output)] * Weight(output, First(output));
                for (int k = First(output) + 1; k <= Last(output); ++k)
                    sum += pixels[k] * Weight(output, k);
                sink(static_cast<size_t>(period * c_Outputs + output), sum);
            }
        }
    }
};

}  // namespace

PictureReducer::PictureReducer(glm::ivec2 from, glm::ivec2 to, std::span<uint8_t> out)
    : m_From(from), m_To(to), m_Out(out)
{
    if (to.x < 1 || to.y < 1 || to.x > from.x || to.y > from.y)
        throw std::invalid_argument("A picture of " + std::to_string(from.x) + "x" + std::to_string(from.y) +
                                    " cannot be reduced to " + std::to_string(to.x) + "x" + std::to_string(to.y));
    if (out.size() != static_cast<size_t>(to.x) * to.y * 4)
        throw std::invalid_argument("The reduced picture needs " + std::to_string(static_cast<size_t>(to.x) * to.y * 4) +
                                    " bytes, not " + std::to_string(out.size()));
    m_Columns = MakeTaps(from.x, to.x);
    // The last outputs' taps would run past the row: they start earlier, behind weights of 0.
    const int width = m_Columns.Width;
    for (size_t i = 0; i < static_cast<size_t>(to.x); ++i) {
        const int past = m_Columns.First[i] + width - from.x;
        if (past <= 0)
            continue;
        float* weights = m_Columns.Weights.data() + i * static_cast<size_t>(width);
        std::copy_backward(weights, weights + width - past, weights + width);
        std::fill(weights, weights + past, 0.0f);
        m_Columns.First[i] -= past;
    }
    m_Rows = MakeTaps(from.y, to.y);
    // Source row r adds to the output rows whose taps include it; this is the first of them.
    m_RowOutputs.assign(static_cast<size_t>(from.y), 0);
    for (int row = to.y - 1; row >= 0; --row)
        for (int source = m_Rows.First[static_cast<size_t>(row)]; source <= m_Rows.Last[static_cast<size_t>(row)]; ++source)
            m_RowOutputs[static_cast<size_t>(source)] = row;
    m_Sums.assign(static_cast<size_t>(to.x) * 4, 0.0f);
}

PictureReducer::Taps PictureReducer::MakeTaps(int from, int to)
{
    // Output pixel i covers [i / s, (i + 1) / s) of the source (s = to / from <= 1); each source
    // pixel in it weighs the share of that span it covers, times s, so the weights sum to 1.
    const double scale = static_cast<double>(to) / from;
    std::vector<std::vector<float>> weights(static_cast<size_t>(to));
    Taps taps;
    for (int i = 0; i < to; ++i) {
        const double start = i / scale;
        const double end = std::min(static_cast<double>(from), (i + 1) / scale);
        const int first = static_cast<int>(std::floor(start));
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        taps.First.push_back(first);
        taps.Last.push_back(last);
        for (int source = first; source <= last; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
            weights[static_cast<size_t>(i)].push_back(static_cast<float>(std::max(0.0, covered) * scale));
        }
        taps.Width = std::max(taps.Width, last - first + 1);
    }
    // Every output gets as many taps, so the sums run without a test per pixel.
    for (auto& output : weights) {
        output.resize(static_cast<size_t>(taps.Width), 0.0f);
        taps.Weights.insert(taps.Weights.end(), output.begin(), output.end());
    }
    return taps;
}

void PictureReducer::AddRow(std::span<const uint8_t> rgba)
{
    if (m_NextRow >= m_From.y)
        throw std::logic_error("The reduced picture has all its rows");
    if (rgba.size() != static_cast<size_t>(m_From.x) * 4)
        throw std::invalid_argument("A source row holds " + std::to_string(m_From.x * 4) + " bytes, not " +
                                    std::to_string(rgba.size()));
    // The row adds to one output row, or, when it straddles two, ends one and starts the next.
    const int row = m_NextRow++;
    const size_t output = static_cast<size_t>(m_RowOutputs[static_cast<size_t>(row)]);
    const size_t rowTaps = static_cast<size_t>(m_Rows.Width);
    const bool starts = row == m_Rows.First[output];
    const bool finishes = row == m_Rows.Last[output];
    const bool startsNext = finishes && output + 1 < static_cast<size_t>(m_To.y) && m_Rows.First[output + 1] == row;
    const float weight = m_Rows.Weights[output * rowTaps + static_cast<size_t>(row - m_Rows.First[output])];
    const float nextWeight = startsNext ? m_Rows.Weights[(output + 1) * rowTaps] : 0.0f;
    // Output rows go bottom row first.
    uint8_t* out = m_Out.data() + (static_cast<size_t>(m_To.y) - 1 - output) * static_cast<size_t>(m_To.x) * 4;

    // Across and down in one pass: each pixel of the row reduced across goes straight into its sum.
    const auto across = [&](auto down) {
        if (m_From.x * 3 == m_To.x * 5)
            return Pattern<3, 5>::ReduceAcross(rgba.data(), m_To.x, down);
        const int* first = m_Columns.First.data();
        const float* weights = m_Columns.Weights.data();
        switch (m_Columns.Width) {
        case 1: return ReduceAcross<1>(rgba.data(), first, weights, 1, m_To.x, down);
        case 2: return ReduceAcross<2>(rgba.data(), first, weights, 2, m_To.x, down);
        case 3: return ReduceAcross<3>(rgba.data(), first, weights, 3, m_To.x, down);
        case 4: return ReduceAcross<4>(rgba.data(), first, weights, 4, m_To.x, down);
        default: return ReduceAcross<0>(rgba.data(), first, weights, m_Columns.Width, m_To.x, down);
        }
    };
    float* sums = m_Sums.data();
    if (!finishes) {
        if (starts)
            across(Down<true, Finish::No>{sums, out, weight, nextWeight});
        else
            across(Down<false, Finish::No>{sums, out, weight, nextWeight});
    } else if (!startsNext) {
        if (starts)
            across(Down<true, Finish::Write>{sums, out, weight, nextWeight});
        else
            across(Down<false, Finish::Write>{sums, out, weight, nextWeight});
    } else {
        if (starts)
            across(Down<true, Finish::WriteAndStartNext>{sums, out, weight, nextWeight});
        else
            across(Down<false, Finish::WriteAndStartNext>{sums, out, weight, nextWeight});
    }
}

}  // namespace Platform
