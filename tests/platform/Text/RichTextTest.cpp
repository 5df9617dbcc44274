// Laying out and measuring text without a render device: line breaks for Chinese mixed with
// Latin words, the size and colour tags, line information, per-character vertex colours and the
// visible-character limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Render/Mesh.h"
#include "platform/Strings/Utf8.h"
#include "platform/Text/TextTestSupport.h"

using namespace Platform;

namespace {

// The font's face metrics are given at 90 points, so expected sizes in these tests are scaled by
// 40 / 90.
constexpr float c_Size = 40;

// Gives each test a fresh text object in the built-in Chinese font at one known size. Tests set
// the text and rectangle, then read the layout back through the text information, which is brought
// up to date when asked for.
class RichTextTest : public testing::Test {
protected:
    RichTextTest()
    {
        Font = TextTest::RequireBuiltIn();
        Text.SetFont(Font);
        Text.SetFontSize(c_Size);
    }

    // The lines as laid out, each without its trailing white space and line feed.
    std::vector<std::string> Lines()
    {
        const TextInfo& info = Text.GetTextInfo();
        std::vector<std::string> lines;
        for (const LineInfo& line : info.Lines) {
            std::string text;
            int end = line.FirstCharacterIndex + line.CharacterCount;
            // The end is exclusive and the bound is tested first, so a line of nothing but blanks
            // stops at its own start and comes out as an empty string, without reading the
            // previous line's characters.
            while (end > line.FirstCharacterIndex &&
                   (info.Characters[end - 1].Character == U' ' || info.Characters[end - 1].Character == U'\n'))
                --end;
            for (int i = line.FirstCharacterIndex; i < end; ++i)
                AppendUtf8(text, info.Characters[i].Character);
            lines.push_back(text);
        }
        return lines;
    }
    // The width `text` takes on one line.
    float WidthOf(const std::string& text) { return Text.GetPreferredValues(text).x; }

    // Kept beside the text because the expected heights are worked out from its face metrics.
    std::shared_ptr<FontAsset> Font;
    RichText Text;
};

}  // namespace

// Each case gives the line width as the width of a piece of text (plus a little), so the
// expected breaks hold for any font metrics.
TEST_F(RichTextTest, LinesBreakBetweenChineseCharactersAndKeepLatinWordsWhole)
{
    struct Case {
        const char* Name;
        std::string Text;
        std::string WidthOf;  // the line width is this text's width
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"any two Chinese characters", "一二三四五六七八九十", "一二三四", {"一二三四", "五六七八", "九十"}},
        {"a Latin word after Chinese moves whole", "我喜欢Computer游戏", "Computer", {"我喜欢", "Computer", "游戏"}},
        {"Latin words break at spaces", "hello world again", "hello world", {"hello world", "again"}},
        {"a closing mark takes the character before it along", "一二三四，五六", "一二三四", {"一二三", "四，五六"}},
        {"an opening mark goes with what follows", "一二三《四五》", "一二三《", {"一二三", "《四五》"}},
        {"a word wider than the line breaks inside", "aaaaaaaaaaaa", "aaaaa", {"aaaaa", "aaaaa", "aa"}},
        {"line feeds always break", "一\n二三\n", "一二三四五六", {"一", "二三", ""}},
        {"mixed text", "今天我们学习Python语言，很有趣。", "Python语言，很", {"今天我们学习", "Python语言，很", "有趣。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The half unit keeps rounding from wrapping a line that fits exactly, and is far narrower
        // than another character at size 40.
        const float width = WidthOf(c.WidthOf) + 0.5f;
        Text.SetText(c.Text);
        Text.SetRect({0, 0}, {width, 1000});
        EXPECT_EQ(Lines(), c.Expected);
        // A trailing line feed opens one more, empty line, so "一\n二三\n" counts three.
        EXPECT_EQ(Text.LineCount(), static_cast<int>(c.Expected.size()));
        // This overload takes a width and measures the object's own text wrapped to it, so the
        // result must be positive yet no wider than the limit.
        const glm::vec2 preferred = Text.GetPreferredValues(width);
        EXPECT_LE(preferred.x, width);
        EXPECT_GT(preferred.x, 0);
    }
}

TEST_F(RichTextTest, PreferredSizeGrowsByALineHeightPerLineAndFitsTheWidth)
{
    const std::string paragraph = "这是一段用来测量的中文文字，其中也有English words和数字123。";
    Text.SetText(paragraph);
    const glm::vec2 oneLine = Text.GetPreferredValues();
    const float lineHeight = Font->GetFaceInfo().LineHeight * c_Size / 90;
    // A single line is as tall as ascender minus descender (the descender is negative), not a full
    // line height. Each further line adds one line height, so three lines measure this plus 2 ×
    // lineHeight.
    EXPECT_NEAR(oneLine.y, (Font->GetFaceInfo().Ascender - Font->GetFaceInfo().Descender) * c_Size / 90, 0.01f);

    const glm::vec2 wrapped = Text.GetPreferredValues(oneLine.x / 3);
    EXPECT_LE(wrapped.x, oneLine.x / 3);
    Text.SetRect({0, 0}, {oneLine.x / 3, 1000});
    const int lines = Text.LineCount();
    // No line may be wider than a third of the whole, so at least three are needed; breaking at
    // word and punctuation limits can add more.
    EXPECT_GE(lines, 3);
    EXPECT_NEAR(wrapped.y, oneLine.y + (lines - 1) * lineHeight, 0.01f);

    // Measuring another text leaves this one as it is; an empty text measures nothing.
    EXPECT_EQ(Text.GetPreferredValues("", 100), glm::vec2(0));
    EXPECT_EQ(Text.Text(), paragraph);
}

TEST_F(RichTextTest, MeasuringRendersNoGlyphs)
{
    // A fresh copy, because the shared built-in font may already hold atlases from other tests and
    // could not show that measuring adds none.
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    RichText hidden;
    hidden.SetFont(font);
    EXPECT_GT(hidden.GetPreferredValues("一段只用来测量的隐藏文字", 200).y, 0);
    EXPECT_TRUE(font->Atlases().empty());
    hidden.SetText("画");
    // Building the mesh needs the glyph's place in an atlas, so this is where the first atlas
    // appears.
    hidden.ForceMeshUpdate();
    EXPECT_EQ(font->Atlases().size(), 1u);
}

TEST_F(RichTextTest, SizeAndColourTagsStyleTheirCharactersAndNest)
{
    Text.SetColor({1, 1, 1, 0.5f});
    Text.SetRect({0, 0}, {1000, 200});
    Text.SetText("大<size=80>大<color=#FF0000>红<size=20>小</size>红</color>大</size>大<color=#00FF0080>绿</color>");
    const TextInfo& info = Text.GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 8);
    const float sizes[] = {40, 80, 80, 20, 80, 80, 40, 40};
    // The text colour's alpha multiplies a tag's alpha: 0.5 × 255 rounds to 128, and the green
    // tag's 0x80 is halved to 64. A tag without alpha, like the red one, keeps 128.
    const Color32 white{255, 255, 255, 128}, red{255, 0, 0, 128}, green{0, 255, 0, 64};
    const Color32 colors[] = {white, white, red, red, red, white, white, green};
    // Closing a tag returns to the value around it and not to the default: after the 20-point
    // character the size is 80 again, and red lasts until its own closing tag.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(info.Characters[i].PointSize, sizes[i]) << i;
        EXPECT_EQ(info.Characters[i].Color, colors[i]) << i;
    }
    // A character at twice the size advances twice as far; the line is as tall as the largest.
    const float small = info.Characters[0].XAdvance - info.Characters[0].Origin.x;
    const float big = info.Characters[1].XAdvance - info.Characters[1].Origin.x;
    EXPECT_NEAR(big, 2 * small, 0.01f);
    EXPECT_NEAR(info.Lines[0].Ascender - info.Lines[0].Baseline, Font->GetFaceInfo().Ascender * 80 / 90, 0.01f);
    // The quads follow: a vertex of the red character has its colour.
    const CharacterInfo& redOne = info.Characters[2];
    EXPECT_EQ(info.SubMeshes[redOne.SubMeshIndex].Colors[redOne.VertexIndex], red);

    // What is not one of the tags, or has a bad value, shows as written.
    Text.SetText("<b>粗</b><size=abc>");
    // Each character of the unrecognised tags counts: 3 + 1 + 4 for the bold part and 10 for the
    // size tag with a bad value make 18.
    EXPECT_EQ(Text.CharacterCount(), 18);
    Text.SetRichTextEnabled(false);
    Text.SetText("<size=10>字</size>");
    // With tags switched off even a well-formed one is plain text: 9 + 1 + 7 = 17.
    EXPECT_EQ(Text.CharacterCount(), 17);
}

TEST_F(RichTextTest, LastLineInformationPlacesAMarkerAfterTheText)
{
    Text.SetText("一二三四五六七");
    // Room for three characters a line splits seven into 3, 3 and 1, so the last line holds just
    // index 6. The rectangle runs from y -50 to 50, with y pointing up.
    Text.SetRect({-100, -50}, {WidthOf("一二三") + 0.5f, 100});
    const TextInfo& info = Text.GetTextInfo();
    ASSERT_EQ(info.LineCount(), 3);
    const LineInfo& last = info.Lines.back();
    EXPECT_EQ(last.FirstCharacterIndex, 6);
    EXPECT_EQ(last.LastCharacterIndex, 6);
    EXPECT_EQ(last.LastVisibleCharacterIndex, 6);
    // The line's right extent is where its last character's advance ends, which is the place for a
    // marker after the text.
    EXPECT_FLOAT_EQ(last.ExtentsMax.x, info.Characters[6].XAdvance);
    EXPECT_FLOAT_EQ(last.ExtentsMin.x, -100);
    EXPECT_LT(last.Descender, last.Baseline);
    // Lines go downward as y falls, so the last line's top lies at or below the bottom of the one
    // before; the small margin allows them to touch.
    EXPECT_LT(last.Ascender, info.Lines[1].Descender + 0.01f);
    // The first line starts at the rectangle's top.
    EXPECT_FLOAT_EQ(info.Lines[0].Ascender, 50);

    Text.SetText("");
    // An empty text has no line at all, unlike the empty line that follows a trailing line feed.
    EXPECT_EQ(Text.LineCount(), 0);
    EXPECT_EQ(Text.GetRenderedValues(), glm::vec2(0));
}

TEST_F(RichTextTest, CharacterAlphaIsWrittenAndPushedWithoutLayingOutAgain)
{
    Text.SetText("你好 世界");
    Text.SetRect({0, 0}, {1000, 100});
    Text.ForceMeshUpdate();
    // Taken after the forced update, so any later change of the number would mean that the text
    // was laid out again.
    const uint64_t layout = Text.LayoutVersion();
    const TextInfo& info = Text.GetTextInfo();
    const CharacterInfo& second = info.Characters[1];
    ASSERT_TRUE(second.IsVisible);
    EXPECT_FALSE(info.Characters[2].IsVisible);  // the space has no quad
    EXPECT_EQ(info.Characters[2].VertexIndex, -1);
    // A copy, since the mesh is updated below and a reference would be compared with itself.
    const std::vector<glm::vec3> positions = Text.GetMesh(second.SubMeshIndex).Vertices();

    Text.SetCharacterAlpha(1, 100);
    Text.SetCharacterAlpha(2, 100);   // white space: nothing to write
    Text.SetCharacterAlpha(99, 100);  // outside the text: ignored
    // Setting an alpha changes the stored colours; this call passes them on to the mesh without
    // touching its positions.
    Text.UpdateVertexColors();
    const Mesh& mesh = Text.GetMesh(second.SubMeshIndex);
    for (int corner = 0; corner < 4; ++corner) {
        // The alpha is given as a byte but the mesh holds floats, so 100 reads as about 0.392. The
        // neighbouring character must keep its full alpha.
        EXPECT_NEAR(mesh.Colors()[second.VertexIndex + corner].A, 100 / 255.0f, 1e-6f);
        EXPECT_EQ(mesh.Colors()[info.Characters[0].VertexIndex + corner].A, 1.0f);
    }
    EXPECT_EQ(Text.LayoutVersion(), layout);
    EXPECT_EQ(mesh.Vertices(), positions);

    // The next rebuild starts every character from its own colour again.
    Text.ForceMeshUpdate();
    EXPECT_EQ(Text.GetMesh(second.SubMeshIndex).Colors()[second.VertexIndex].A, 1.0f);
    // Rebuilding the mesh is not a new layout: nothing that affects the layout has changed, so the
    // version stays.
    EXPECT_EQ(Text.LayoutVersion(), layout);
}

TEST_F(RichTextTest, TheVisibleCharacterLimitHidesTheRestButKeepsTheLayout)
{
    Text.SetText("一二三四五");
    Text.SetRect({0, 0}, {1000, 100});
    const glm::vec2 full = Text.GetRenderedValues();
    const uint64_t layout = Text.LayoutVersion();

    Text.SetMaxVisibleCharacters(2);
    Text.ForceMeshUpdate();
    // The limit takes effect when the mesh is rebuilt. Indices stay valid for hidden characters
    // too, which is why the count below is still 5.
    EXPECT_EQ(Text.LayoutVersion(), layout);
    const TextInfo& info = Text.GetTextInfo();
    EXPECT_EQ(info.CharacterCount(), 5);
    const TextSubMeshInfo& subMesh = info.SubMeshes[info.Characters[3].SubMeshIndex];
    const int hidden = info.Characters[3].VertexIndex;
    // Corners 0 and 2 lie diagonally opposite, so a quad in which they coincide covers nothing.
    // The shown character at index 1 must have them apart.
    EXPECT_EQ(subMesh.Positions[hidden], subMesh.Positions[hidden + 2]);  // no area
    EXPECT_EQ(subMesh.Colors[hidden].A, 0);
    const int shown = info.Characters[1].VertexIndex;
    EXPECT_NE(subMesh.Positions[shown], subMesh.Positions[shown + 2]);
    // The rendered size covers the shown characters alone; the five ideographs are equally wide,
    // so two of them take 2/5 of the full width.
    EXPECT_NEAR(Text.GetRenderedValues().x, full.x * 2 / 5, 0.01f);

    Text.SetMaxVisibleCharacters(0);
    EXPECT_EQ(Text.GetRenderedValues(), glm::vec2(0));
    // Lifting the limit must give back exactly the first size, so hiding characters may not lose
    // any layout data.
    Text.SetMaxVisibleCharacters(RichText::c_NoLimit);
    EXPECT_EQ(Text.GetRenderedValues(), full);
}

TEST_F(RichTextTest, AlignmentPlacesLinesInTheRectangle)
{
    Text.SetText("一二");
    const float width = WidthOf("一二");
    Text.SetRect({10, 20}, {200, 100});
    Text.SetHorizontalAlignment(HorizontalAlignment::Right);
    Text.SetVerticalAlignment(VerticalAlignment::Bottom);
    const TextInfo& info = Text.GetTextInfo();
    // The rectangle spans x 10 to 210 and y 20 to 120. Right alignment ends the line at 210, and
    // bottom alignment puts its descender at 20.
    EXPECT_NEAR(info.Lines[0].ExtentsMin.x, 210 - width, 0.01f);
    EXPECT_NEAR(info.Lines[0].Descender, 20, 0.01f);
    Text.SetHorizontalAlignment(HorizontalAlignment::Center);
    Text.SetVerticalAlignment(VerticalAlignment::Middle);
    const LineInfo& line = Text.GetTextInfo().Lines[0];
    // The two ends of a centred line add up to twice the centre, whatever the line's width; the
    // centre is at x 110 and y 70.
    EXPECT_NEAR(line.ExtentsMin.x + line.ExtentsMax.x, 2 * 110, 0.01f);
    EXPECT_NEAR(line.Ascender + line.Descender, 2 * 70, 0.01f);
}
