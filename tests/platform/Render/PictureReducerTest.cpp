// The reducer against a plain area filter, on sizes that take each of its paths and their edges.

#include "platform/Render/PictureReducer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Render/PictureDecoding.h"
#include "platform/Render/PremultipliedAlpha.h"

using namespace Platform;

namespace {

enum class Fill { Noise, Opaque, Flat };

// Rows top first, premultiplied; noise takes every alpha, so some pixels are fully transparent.
std::vector<uint8_t> Source(glm::ivec2 size, Fill fill)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    uint32_t seed = 7;
    for (size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        pixels[i] = static_cast<uint8_t>(seed >> 24);
        if (fill == Fill::Opaque && i % 4 == 3)
            pixels[i] = 255;
        if (fill == Fill::Flat)
            pixels[i] = std::vector<uint8_t>{180, 40, 9, 200}[i % 4];
    }
    PremultiplyAlpha(pixels);
    return pixels;
}

std::vector<uint8_t> Reduce(glm::ivec2 from, glm::ivec2 to, const std::vector<uint8_t>& source)
{
    std::vector<uint8_t> out(static_cast<size_t>(to.x) * to.y * 4);
    PictureReducer reducer(from, to, out);
    const size_t stride = static_cast<size_t>(from.x) * 4;
    for (int y = 0; y < from.y; ++y)
        reducer.AddRow(std::span<const uint8_t>(source.data() + stride * static_cast<size_t>(y), stride));
    return out;
}

// The share of output pixel `output`'s span that source pixel `source` covers.
double Share(int from, int to, int output, int source)
{
    const double span = static_cast<double>(from) / to;
    const double covered = std::min((output + 1) * span, source + 1.0) - std::max(output * span, static_cast<double>(source));
    return std::max(0.0, covered) / span;
}

// Each output pixel the weighted mean of every source pixel, rounded to nearest; rows bottom first.
std::vector<uint8_t> ReferenceFilter(glm::ivec2 from, glm::ivec2 to, const std::vector<uint8_t>& source)
{
    std::vector<uint8_t> out(static_cast<size_t>(to.x) * to.y * 4);
    for (int y = 0; y < to.y; ++y)
        for (int x = 0; x < to.x; ++x)
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int sy = 0; sy < from.y; ++sy)
                    for (int sx = 0; sx < from.x; ++sx)
                        sum += Share(from.y, to.y, y, sy) * Share(from.x, to.x, x, sx) *
                               source[(static_cast<size_t>(sy) * from.x + sx) * 4 + c];
                out[(static_cast<size_t>(to.y - 1 - y) * to.x + x) * 4 + c] =
                    static_cast<uint8_t>(std::clamp(std::floor(sum + 0.5), 0.0, 255.0));
            }
    return out;
}

struct Case {
    glm::ivec2 From, To;
};

std::vector<Case> Cases()
{
    const auto at = [](glm::ivec2 from, float scale) { return Case{from, ReducedSize(from, scale)}; };
    return {
        at({40, 25}, 0.6f),    // 0.6 exactly, whole groups of ten pixels
        at({85, 15}, 0.6f),    // 0.6 exactly, ending in half a group
        at({5, 5}, 0.6f),      // 0.6 exactly, one pattern only
        at({37, 23}, 0.6f),    // odd sizes near 0.6
        at({64, 33}, 0.5f),    // half across, rounded down the side
        at({101, 59}, 0.37f),  // four taps
        {{50, 41}, {3, 4}},    // many taps
        {{17, 3}, {16, 2}},    // barely reduced
        {{9, 4}, {9, 4}},      // not reduced
        {{7, 9}, {1, 1}},      // one pixel
        {{1, 13}, {1, 5}},     // one column
        {{13, 1}, {4, 1}},     // one row
    };
}

std::string Name(const Case& c)
{
    return std::to_string(c.From.x) + "x" + std::to_string(c.From.y) + " to " + std::to_string(c.To.x) + "x" +
           std::to_string(c.To.y);
}

TEST(PictureReducer, EveryPixelIsWithinOneOfThePlainAreaFilter)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(Name(c));
        const std::vector<uint8_t> source = Source(c.From, Fill::Noise);
        const std::vector<uint8_t> reduced = Reduce(c.From, c.To, source);
        const std::vector<uint8_t> expected = ReferenceFilter(c.From, c.To, source);
        int worst = 0;
        for (size_t i = 0; i < reduced.size(); ++i)
            worst = std::max(worst, std::abs(reduced[i] - expected[i]));
        EXPECT_LE(worst, 1);
        // Unreduced, or at 0.6 exactly (summed in whole 25ths), nothing is lost to rounding.
        if (c.From == c.To || (c.From.x * 3 == c.To.x * 5 && c.From.y * 3 == c.To.y * 5)) {
            EXPECT_EQ(reduced, expected);
        }
    }
}

TEST(PictureReducer, AFlatColourAndAnOpaqueAlphaStayExact)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(Name(c));
        const std::vector<uint8_t> flat = Reduce(c.From, c.To, Source(c.From, Fill::Flat));
        const std::vector<uint8_t> opaque = Reduce(c.From, c.To, Source(c.From, Fill::Opaque));
        for (size_t i = 0; i < flat.size(); i += 4) {
            ASSERT_EQ(std::vector<uint8_t>(flat.begin() + i, flat.begin() + i + 4), (std::vector<uint8_t>{141, 31, 7, 200}))
                << "pixel " << i / 4;
            ASSERT_EQ(opaque[i + 3], 255) << "pixel " << i / 4;
        }
    }
}

TEST(PictureReducer, WrongSizesAndRowsPastTheLastAreRefused)
{
    std::vector<uint8_t> out(3 * 2 * 4);
    EXPECT_THROW(PictureReducer({5, 5}, {6, 2}, out), std::invalid_argument);
    EXPECT_THROW(PictureReducer({5, 5}, {3, 0}, out), std::invalid_argument);
    EXPECT_THROW(PictureReducer({5, 5}, {3, 3}, out), std::invalid_argument);  // out holds 3 by 2
    PictureReducer reducer({5, 2}, {3, 2}, out);
    const std::vector<uint8_t> row(5 * 4, 9);
    EXPECT_THROW(reducer.AddRow(std::span<const uint8_t>(row.data(), 4 * 4)), std::invalid_argument);
    reducer.AddRow(row);
    reducer.AddRow(row);
    EXPECT_THROW(reducer.AddRow(row), std::logic_error);
}

}  // namespace
