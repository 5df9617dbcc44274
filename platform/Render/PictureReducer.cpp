#include "platform/Render/PictureReducer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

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

// Calls `step` with whether the row starts its output row and how it finishes it, both as
// compile-time constants (std::bool_constant, std::integral_constant), so each of the six kinds
// of row runs its own loop without a test per pixel.
template <class Step>
void WithRowKind(bool starts, Finish finish, Step step)
{
    const auto withFinish = [&](auto startsConstant) {
        switch (finish) {
        case Finish::No: return step(startsConstant, std::integral_constant<Finish, Finish::No>{});
        case Finish::Write: return step(startsConstant, std::integral_constant<Finish, Finish::Write>{});
        case Finish::WriteAndStartNext:
            return step(startsConstant, std::integral_constant<Finish, Finish::WriteAndStartNext>{});
        }
    };
    if (starts)
        withFinish(std::true_type{});
    else
        withFinish(std::false_type{});
}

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

// The scale of 0.6 exactly, on both sides: every 5 source pixels make 3 output pixels by weights
// of whole fifths (3 2 | 1 3 1 | 2 3), across and down alike. The sums are then whole 25ths of a
// byte, at most 255 × 25, so they are summed in 16 bits, two pixels to a vector, and the mean
// comes out exact, rounded half up as the float path rounds it.
namespace Fifths {

using Shorts = uint16_t __attribute__((vector_size(16)));  // two pixels, a channel in 16 bits
using Bytes = uint8_t __attribute__((vector_size(16)));

constexpr int c_Weights[3][5] = {{3, 2, 0, 0, 0}, {0, 1, 3, 1, 0}, {0, 0, 0, 2, 3}};

// The weight in fifths of source pixel `source` in output pixel `output`, the same across and down.
uint16_t Weight(size_t output, int source)
{
    const int inPattern = source - static_cast<int>(output / 3) * 5;
    return inPattern >= 0 && inPattern < 5 ? static_cast<uint16_t>(c_Weights[output % 3][inPattern]) : 0;
}
constexpr int c_GroupPixels = 10;  // two patterns, so that the 6 outputs fill 3 vectors
constexpr int c_GroupOutputs = 6;

// The first or last 8 bytes (two pixels) widened to 16 bits, each byte interleaved with a zero.
Shorts Widen(Bytes interleaved)
{
    Shorts shorts;
    std::memcpy(&shorts, &interleaved, sizeof shorts);
    return shorts;
}

Shorts Low(Bytes bytes)
{
    constexpr Bytes zero = {};
    if constexpr (std::endian::native == std::endian::little)
        return Widen(__builtin_shufflevector(bytes, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
    else
        return Widen(__builtin_shufflevector(bytes, zero, 16, 0, 17, 1, 18, 2, 19, 3, 20, 4, 21, 5, 22, 6, 23, 7));
}

Shorts High(Bytes bytes)
{
    constexpr Bytes zero = {};
    if constexpr (std::endian::native == std::endian::little)
        return Widen(__builtin_shufflevector(bytes, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
    else
        return Widen(__builtin_shufflevector(bytes, zero, 24, 8, 25, 9, 26, 10, 27, 11, 28, 12, 29, 13, 30, 14, 31, 15));
}

// The first pixels of a and b, or the second ones.
Shorts Firsts(Shorts a, Shorts b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11); }
Shorts Seconds(Shorts a, Shorts b) { return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15); }

// Whole 25ths to the nearest byte: (sum + 12) / 25 as (sum + 12) × 5243 >> 17, exact for every sum.
constexpr uint32_t c_Magic = 5243;
constexpr bool MagicDividesExactly()
{
    for (uint32_t sum = 0; sum <= 255 * 25; ++sum)
        if (((sum + 12) * c_Magic) >> 17 != (sum + 12) / 25)
            return false;
    return true;
}
static_assert(MagicDividesExactly());

Shorts Mean(Shorts sum)
{
    sum += 12;
#if defined(__SSE2__)
    return reinterpret_cast<Shorts>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(sum), _mm_set1_epi16(c_Magic))) >> 1;
#else
    using Words = uint32_t __attribute__((vector_size(32)));
    return __builtin_convertvector((__builtin_convertvector(sum, Words) * c_Magic) >> 17, Shorts);
#endif
}

// Four pixels of whole bytes, held in 16 bits, packed to bytes.
Bytes Pack(Shorts a, Shorts b)
{
#if defined(__SSE2__)
    return reinterpret_cast<Bytes>(_mm_packus_epi16(reinterpret_cast<__m128i>(a), reinterpret_cast<__m128i>(b)));
#else
    return __builtin_convertvector(__builtin_shufflevector(a, b, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), Bytes);
#endif
}

struct Across {
    Shorts Pairs[3];  // outputs 0 1, 2 3, 4 5
};

// Ten source pixels reduced across, in fifths.
Across ReduceAcross(const uint8_t* source)
{
    using Longs = uint64_t __attribute__((vector_size(16)));
    Bytes first, second;
    uint64_t last;
    std::memcpy(&first, source, 16);
    std::memcpy(&second, source + 16, 16);
    std::memcpy(&last, source + 32, 8);
    const Bytes third = reinterpret_cast<Bytes>(Longs{last, 0});
    const Shorts p01 = Low(first), p23 = High(first), p45 = Low(second), p67 = High(second), p89 = Low(third);
    constexpr Shorts firstOnly = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0};
    constexpr Shorts one = {1, 1, 1, 1, 1, 1, 1, 1}, three = one * 3;
    constexpr Shorts twoOne = {2, 2, 2, 2, 1, 1, 1, 1}, oneTwo = {1, 1, 1, 1, 2, 2, 2, 2};
    constexpr Shorts twoThree = {2, 2, 2, 2, 3, 3, 3, 3}, threeTwo = {3, 3, 3, 3, 2, 2, 2, 2};
    // 3 p0 + 2 p1 | p1 + 3 p2 + p3,  2 p3 + 3 p4 | 3 p5 + 2 p6,  p6 + 3 p7 + p8 | 2 p8 + 3 p9
    return {{Firsts(p01, p23) * three + Seconds(p01, p01) * twoOne + (p23 & ~firstOnly),
             Seconds(p23, p45) * twoThree + Firsts(p45, p67) * threeTwo,
             Firsts(p67, p89) * oneTwo + Seconds(p67, p89) * three + (p89 & firstOnly)}};
}

// One group of ten source pixels into the output row being summed, as Down does it for floats.
template <bool c_Starts, Finish c_Finish>
void Down(const uint8_t* source, uint16_t* sums, uint8_t* out, uint16_t weight, uint16_t nextWeight)
{
    const Across across = ReduceAcross(source);
    Shorts means[3];
    for (int i = 0; i < 3; ++i) {
        Shorts sum = across.Pairs[i] * weight;
        if constexpr (!c_Starts) {
            Shorts before;
            std::memcpy(&before, sums + i * 8, sizeof before);
            sum += before;
        }
        if constexpr (c_Finish == Finish::No) {
            std::memcpy(sums + i * 8, &sum, sizeof sum);
        } else {
            means[i] = Mean(sum);
            if constexpr (c_Finish == Finish::WriteAndStartNext) {
                const Shorts next = across.Pairs[i] * nextWeight;
                std::memcpy(sums + i * 8, &next, sizeof next);
            }
        }
    }
    if constexpr (c_Finish != Finish::No) {
        const Bytes first = Pack(means[0], means[1]), last = Pack(means[2], means[2]);
        std::memcpy(out, &first, 16);
        std::memcpy(out + 16, &last, 8);
    }
}

template <bool c_Starts, Finish c_Finish>
void DownRow(std::span<const uint8_t> source, uint16_t* sums, std::span<uint8_t> out, uint16_t weight, uint16_t nextWeight)
{
    const size_t groups = source.size() / (c_GroupPixels * 4);
    for (size_t group = 0; group < groups; ++group)
        Down<c_Starts, c_Finish>(source.data() + group * c_GroupPixels * 4, sums + group * c_GroupOutputs * 4,
                                 out.data() + group * c_GroupOutputs * 4, weight, nextWeight);
    // A row of an odd number of patterns ends in half a group, done on copies padded with zeros.
    const size_t done = groups * c_GroupPixels * 4;
    if (done == source.size())
        return;
    uint8_t pixels[c_GroupPixels * 4] = {};
    uint8_t written[c_GroupOutputs * 4];
    std::memcpy(pixels, source.data() + done, source.size() - done);
    Down<c_Starts, c_Finish>(pixels, sums + groups * c_GroupOutputs * 4, written, weight, nextWeight);
    const size_t outDone = groups * c_GroupOutputs * 4;
    if constexpr (c_Finish != Finish::No)
        std::memcpy(out.data() + outDone, written, out.size() - outDone);
}

}  // namespace Fifths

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
    // At 0.6 exactly the taps across are known without tables; down, they still plan each row.
    m_Fifths = to.x * 5 == from.x * 3 && to.y * 5 == from.y * 3;
    if (m_Fifths) {
        const size_t groups = (static_cast<size_t>(from.x) + Fifths::c_GroupPixels - 1) / Fifths::c_GroupPixels;
        m_FifthSums.assign(groups * Fifths::c_GroupOutputs * 4, 0);
    } else {
        m_Sums.assign(static_cast<size_t>(to.x) * 4, 0.0f);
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
    }
    m_Rows = MakeTaps(from.y, to.y);
    // Source row r adds to the output rows whose taps include it; this is the first of them.
    m_RowOutputs.assign(static_cast<size_t>(from.y), 0);
    for (int row = to.y - 1; row >= 0; --row)
        for (int source = m_Rows.First[static_cast<size_t>(row)]; source <= m_Rows.Last[static_cast<size_t>(row)]; ++source)
            m_RowOutputs[static_cast<size_t>(source)] = row;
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
    const Finish finish = !finishes ? Finish::No : startsNext ? Finish::WriteAndStartNext : Finish::Write;
    // Output rows go bottom row first.
    uint8_t* out = m_Out.data() + (static_cast<size_t>(m_To.y) - 1 - output) * static_cast<size_t>(m_To.x) * 4;

    if (m_Fifths) {
        const uint16_t fifth = Fifths::Weight(output, row);
        const uint16_t nextFifth = startsNext ? Fifths::Weight(output + 1, row) : 0;
        uint16_t* sums = m_FifthSums.data();
        const std::span<uint8_t> outRow(out, static_cast<size_t>(m_To.x) * 4);
        WithRowKind(starts, finish, [&](auto startsRow, auto finishRow) {
            Fifths::DownRow<startsRow.value, finishRow.value>(rgba, sums, outRow, fifth, nextFifth);
        });
        return;
    }

    // Across and down in one pass: each pixel of the row reduced across goes straight into its sum.
    const auto across = [&](auto down) {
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
    WithRowKind(starts, finish, [&](auto startsRow, auto finishRow) {
        across(Down<startsRow.value, finishRow.value>{sums, out, weight, nextWeight});
    });
}

}  // namespace Platform
