// Distance fields from coverage bitmaps: exact for straight outlines, close to FreeType's own
// (slow) SDF renderer for real glyphs.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/Text/SdfGenerator.h"
#include "platform/Text/SystemFonts.h"

using Platform::SdfGenerator;

namespace {

constexpr int c_Spread = 9;

// The signed distance in pixels that an encoded byte stands for.
float Decode(uint8_t value)
{
    return (value - 127.5f) / (127.5f / c_Spread);
}

}  // namespace

// A 32 × 32 block whose right edge lies partway into column 20: along the middle row every pixel
// within the spread must read its true distance to that edge, whichever way the edge was drawn.
TEST(SdfGenerator, AStraightEdgeGivesItsTrueDistanceOnEitherSide)
{
    struct Case {
        uint8_t EdgeCoverage;  // of column 20; the edge lies that far into it
    };
    for (const Case c : {Case{0}, Case{77}, Case{128}, Case{204}, Case{255}}) {
        const int size = 32;
        std::vector<uint8_t> bitmap(size * size, 0);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < 20; ++x)
                bitmap[y * size + x] = 255;
            bitmap[y * size + 20] = c.EdgeCoverage;
        }
        SdfGenerator generator;
        std::vector<uint8_t> field;
        generator.Generate(bitmap.data(), size, size, size, c_Spread, field);
        const int width = size + 2 * c_Spread;
        ASSERT_EQ(field.size(), static_cast<size_t>(width * width));

        const float edge = 20 + c.EdgeCoverage / 255.0f;
        const int row = c_Spread + size / 2;
        for (int x = c_Spread + 20 - 8; x <= c_Spread + 20 + 8; ++x) {
            const float expected = edge - (x - c_Spread + 0.5f);
            EXPECT_NEAR(Decode(field[row * width + x]), expected, 0.08f)
                << "coverage " << int(c.EdgeCoverage) << ", column " << x - c_Spread;
        }
    }
}

TEST(SdfGenerator, PadsBySpreadAndSaturatesFarAway)
{
    const uint8_t dot[1] = {255};
    SdfGenerator generator;
    std::vector<uint8_t> field;
    generator.Generate(dot, 1, 1, 1, c_Spread, field);
    const int width = 1 + 2 * c_Spread;
    ASSERT_EQ(field.size(), static_cast<size_t>(width * width));
    EXPECT_GT(field[c_Spread * width + c_Spread], 127);  // the dot itself is inside
    EXPECT_EQ(field[0], 0);                              // its far corner is beyond the spread

    generator.Generate(dot, 0, 0, 0, c_Spread, field);
    EXPECT_TRUE(field.empty());
    EXPECT_THROW(generator.Generate(dot, 1, 1, 1, 11, field), std::invalid_argument);
}

// FreeType 2.12 computes exact distances to the outline's curves (and takes milliseconds per
// glyph for it). Near the outline, where the face and its edge are drawn, ours must agree.
TEST(SdfGenerator, RealGlyphsMatchFreeTypesExactDistancesNearTheOutline)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Int spread = c_Spread;
    ASSERT_EQ(FT_Property_Set(library, "sdf", "spread", &spread), 0);
    const Platform::FontFileLocation font = Platform::BuiltInCjkFontLocation();
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, font.Path.c_str(), font.FaceIndex, &face), 0) << font.Path;
    FT_Set_Pixel_Sizes(face, 0, 90);
    SdfGenerator generator;

    for (char32_t character : {U'永', U'龘', U'A', U'g'}) {
        SCOPED_TRACE(static_cast<int>(character));
        const FT_Int32 flags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
        ASSERT_EQ(FT_Load_Char(face, character, flags), 0);
        ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF), 0);
        const FT_Bitmap& exact = face->glyph->bitmap;
        const int exactLeft = face->glyph->bitmap_left;
        const int exactTop = face->glyph->bitmap_top;
        const std::vector<uint8_t> reference(exact.buffer, exact.buffer + exact.rows * exact.pitch);
        const int referenceWidth = exact.width, referenceHeight = exact.rows, referencePitch = exact.pitch;

        ASSERT_EQ(FT_Load_Char(face, character, flags), 0);
        ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), 0);
        const FT_Bitmap& coverage = face->glyph->bitmap;
        std::vector<uint8_t> field;
        generator.Generate(coverage.buffer, coverage.width, coverage.rows, coverage.pitch, c_Spread, field);
        const int width = coverage.width + 2 * c_Spread;
        const int height = coverage.rows + 2 * c_Spread;
        const int left = face->glyph->bitmap_left - c_Spread;
        const int top = face->glyph->bitmap_top + c_Spread;

        double error = 0;
        int compared = 0, wrongSide = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int rx = left + x - exactLeft;
                const int ry = exactTop - (top - y);
                if (rx < 0 || ry < 0 || rx >= referenceWidth || ry >= referenceHeight)
                    continue;
                // FreeType's bytes: 128 on the outline, 128 / spread per pixel, inside positive.
                const float truth = (reference[ry * referencePitch + rx] - 128) / (128.0f / c_Spread);
                if (std::fabs(truth) > 1.5f)
                    continue;
                const float ours = Decode(field[y * width + x]);
                error += std::fabs(ours - truth);
                ++compared;
                wrongSide += std::fabs(truth) > 0.3f && (ours > 0) != (truth > 0);
            }
        ASSERT_GT(compared, 100);
        EXPECT_LT(error / compared, 0.15) << "mean error in pixels";
        EXPECT_EQ(wrongSide, 0);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
