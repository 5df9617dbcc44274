// Fonts from file bytes or opened by path: glyphs rendered once into atlases of 1024 × 1024 (more when one is
// full), the fallback chain to the built-in Chinese font, and the missing-character glyph.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "platform/Render/Texture2D.h"
#include "platform/Text/GlyphAtlas.h"
#include "platform/Text/TextTestSupport.h"

using namespace Platform;

namespace {

// `count` distinct common ideographs.
std::u32string Ideographs(int count)
{
    std::u32string text;
    // Stepping upward by 3 makes each character differ from those before it; 150 of them run from
    // U+4E00 to U+4FBF. A count of zero gives an empty text.
    for (char32_t c = 0x4E00; static_cast<int>(text.size()) < count; c += 3)
        text += c;
    return text;
}

bool Overlap(const RectInt& a, const RectInt& b)
{
    // Right and bottom edges are exclusive, so rectangles that merely touch do not overlap: with X
    // 0 and width 10 against X 10, the test 10 < 0 + 10 fails.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

}  // namespace

TEST(FontAsset, BytesThatAreNoFontMakeNoFont)
{
    EXPECT_EQ(FontAsset::CreateFontAsset({}), nullptr);
    EXPECT_EQ(FontAsset::CreateFontAsset(std::vector<uint8_t>(4096, 0x5A)), nullptr);
    // "OTTO" is the signature of OpenType fonts with CFF outlines, so this text gets past a check
    // of the first four bytes and has to fail on what follows.
    const std::string text = "OTTO this is not really a font";
    EXPECT_EQ(FontAsset::CreateFontAsset(std::vector<uint8_t>(text.begin(), text.end())), nullptr);
}

TEST(FontAsset, AFontFileOpenedByPathIsTheSameFontAsItsBytes)
{
    const TestSupport::TempFolder folder;
    const std::string notAFont = (folder.Path / "note.ttf").string();
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before anything tries to open it as a font.
    std::ofstream(notAFont) << "OTTO this is not really a font";
    for (const std::string& path : {std::string(), (folder.Path / "missing.ttf").string(), notAFont})
        EXPECT_EQ(FontAsset::CreateFontAssetFromFile(path), nullptr) << path;

    const FontFileLocation location = BuiltInCjkFontLocation();
    FontAssetCreationSettings settings;
    // A font file can hold several faces, so the index has to travel with the path; another face
    // could differ in name, glyph indices and metrics, which are compared below.
    settings.FaceIndex = location.FaceIndex;
    auto fromFile = FontAsset::CreateFontAssetFromFile(location.Path, settings);
    auto fromBytes = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(fromFile && fromBytes);
    EXPECT_EQ(fromFile->Name, fromBytes->Name);
    for (char32_t c : {U'中', U'A', U'。'}) {
        const FontGlyph* a = fromFile->GetGlyph(c);
        const FontGlyph* b = fromBytes->GetGlyph(c);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Index, b->Index);
        EXPECT_EQ(a->Metrics.Advance, b->Metrics.Advance);
        EXPECT_EQ(a->Metrics.Width, b->Metrics.Width);
    }
}

TEST(FontAsset, MadeWithTheStandardSettingsAndNamedAfterItsFamily)
{
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    const FontAssetCreationSettings& settings = font->CreationSettings();
    EXPECT_EQ(settings.SamplingPointSize, 90);
    EXPECT_EQ(settings.AtlasPadding, 9);
    EXPECT_EQ(settings.AtlasWidth, 1024);
    EXPECT_EQ(settings.AtlasHeight, 1024);
    EXPECT_TRUE(settings.MultiAtlas);
    EXPECT_EQ(font->GetFaceInfo().PointSize, 90);
    EXPECT_FALSE(font->Name.empty());
    EXPECT_EQ(font->Name, font->GetFaceInfo().FamilyName);
    EXPECT_GT(font->GetFaceInfo().Ascender, 0);
    EXPECT_LT(font->GetFaceInfo().Descender, 0);
    EXPECT_TRUE(font->HasCharacter(U'中'));
    EXPECT_TRUE(font->Atlases().empty());  // nothing is rendered before it is used
}

TEST(FontAsset, AGlyphIsRenderedOnFirstUseOnlyAsADistanceFieldWithItsPadding)
{
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    FontGlyph* glyph = font->GetGlyph(U'国');
    ASSERT_NE(glyph, nullptr);
    // Metrics and the ink flag are known before rendering. The same pointer is read again after
    // the characters are added, so rendering has to update this glyph in place.
    EXPECT_FALSE(glyph->Rendered);
    EXPECT_TRUE(glyph->HasInk);

    // The same character three times must take one place in the atlas, as the glyph count below
    // shows.
    EXPECT_TRUE(font->TryAddCharacters(U"国国国"));
    ASSERT_EQ(font->Atlases().size(), 1u);
    const GlyphAtlas& atlas = *font->Atlases()[0];
    EXPECT_EQ(atlas.GlyphCount(), 1);
    EXPECT_EQ(atlas.CpuTexture().Format(), TextureFormat::R8);
    EXPECT_EQ(atlas.CpuTexture().Width(), 1024);
    ASSERT_TRUE(glyph->Rendered);
    EXPECT_EQ(glyph->AtlasIndex, 0);
    // The glyph's box plus 9 texels of spread on each side.
    EXPECT_NEAR(glyph->AtlasRect.Width, glyph->Metrics.Width + 18, 2);
    EXPECT_NEAR(glyph->AtlasRect.Height, glyph->Metrics.Height + 18, 2);

    // Inside strokes read high, the padding's outer edge reads 0.
    int peak = 0, border = 0;
    const RectInt& r = glyph->AtlasRect;
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x) {
            const int value = atlas.CpuTexture().GetPixel32(x, y).R;
            peak = std::max(peak, value);
            if (x == r.X || y == r.Y || x == r.X + r.Width - 1 || y == r.Y + r.Height - 1)
                border = std::max(border, value);
        }
    // Read by the formula in SdfGeneratorTest with a spread of 9, where 127.5 is the outline, 160
    // is about 2.3 texels inside a stroke and 20 about 7.6 texels outside.
    EXPECT_GT(peak, 160);
    EXPECT_LT(border, 20);
}

TEST(FontAsset, AFullAtlasIsFollowedByAnotherAndGlyphsNeverOverlap)
{
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    // At 90 points plus 9 texels of padding on both sides, an ideograph takes roughly 108 texels
    // each way. About 9 × 9 = 81 of those fit into 1024 × 1024, so 150 need a second atlas.
    const std::u32string text = Ideographs(150);
    ASSERT_TRUE(font->TryAddCharacters(text));
    ASSERT_GE(font->Atlases().size(), 2u);
    int total = 0;
    for (const auto& atlas : font->Atlases()) {
        EXPECT_EQ(atlas->Width(), 1024);
        EXPECT_EQ(atlas->Height(), 1024);
        total += atlas->GlyphCount();
    }
    // The sum over the atlases equals the number of distinct characters, so none was stored twice
    // when a new atlas began.
    EXPECT_EQ(total, 150);

    std::vector<const FontGlyph*> glyphs;
    for (char32_t c : text)
        glyphs.push_back(font->GetGlyph(c));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const RectInt& a = glyphs[i]->AtlasRect;
        EXPECT_TRUE(a.X >= 0 && a.Y >= 0 && a.X + a.Width <= 1024 && a.Y + a.Height <= 1024);
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            // Rectangles in different atlases may share coordinates, so just pairs within one
            // atlas are compared. Starting j after i visits each pair once, and the assertion
            // stops at the first overlap instead of reporting up to 11175 pairs.
            if (glyphs[i]->AtlasIndex == glyphs[j]->AtlasIndex) {
                ASSERT_FALSE(Overlap(a, glyphs[j]->AtlasRect)) << i << " and " << j;
            }
        }
    }
}

TEST(FontAsset, ALatinOnlyFontFallsBackToTheBuiltInChineseFont)
{
    auto latin = TextTest::LatinOnlyFont();
    ASSERT_TRUE(latin) << "no Latin-only font: DejaVu Sans (fonts-dejavu-core) is installed by scripts/deps";
    auto builtIn = TextTest::RequireBuiltIn();
    ASSERT_TRUE(builtIn);
    // Fonts are compared by address, so the built-in font fetched above must be the very object
    // that the fallback chain ends in, not an equal copy.
    EXPECT_EQ(latin->Resolve(U'A').Font, latin.get());
    EXPECT_EQ(latin->Resolve(U'中').Font, builtIn.get());
    EXPECT_TRUE(latin->Resolve(U'中').Glyph->HasInk);

    // A text in the Latin font draws its Chinese from the built-in font's atlas, on its baseline.
    RichText text;
    text.SetFont(latin);
    text.SetRect({0, 0}, {1000, 100});
    text.SetText("Ab中文");
    const TextInfo& info = text.GetTextInfo();
    EXPECT_EQ(info.Characters[1].Font, latin.get());
    EXPECT_EQ(info.Characters[2].Font, builtIn.get());
    EXPECT_EQ(info.Characters[2].Baseline, info.Characters[0].Baseline);
    // Characters are grouped into one sub-mesh per font, the text's own font first. The second
    // holds two Chinese characters with four corners each, hence 8 positions.
    ASSERT_EQ(info.SubMeshes.size(), 2u);
    EXPECT_EQ(info.SubMeshes[1].Font, builtIn.get());
    EXPECT_EQ(info.SubMeshes[1].Positions.size(), 8u);

    // A fallback set on the font is asked before the built-in one.
    auto other = TextTest::FreshBuiltInCopy();
    // This copy has the same glyphs as the built-in font, so the address alone tells which was
    // asked. The character was already resolved to the built-in font above, so setting fallbacks
    // must also replace any remembered answer.
    latin->SetFallbackFontAssets({other});
    EXPECT_EQ(latin->Resolve(U'中').Font, other.get());
}

TEST(FontAsset, ACharacterNoFontHasIsDrawnAsTheMissingGlyphWithOneWarning)
{
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    const char32_t unknown = 0x10FFFD;  // a private-use character no font carries
    // Asked before the log capture starts, so that the count below covers just the display
    // lookups.
    ASSERT_FALSE(font->Resolve(unknown));
    TestSupport::LogCapture log;
    const ResolvedGlyph shown = font->ResolveForDisplay(unknown);
    // The second lookup of the same character must stay silent: the count of 1 is taken after both
    // of them and after the lookup of the missing character itself.
    font->ResolveForDisplay(unknown);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown.Glyph, font->ResolveForDisplay(FontAsset::c_MissingCharacter).Glyph);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "U+10FFFD"));
}
