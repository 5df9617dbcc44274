/*
 * Checks functions that address UTF-8 text by UTF-16 position, as well as conversion between the
 * two encodings. Most cases share one string whose characters take one to four bytes and one or
 * two units, so that byte offsets, character counts and unit positions all differ. Positions
 * inside a surrogate pair and broken bytes get cases of their own, and positions outside the text
 * must throw.
 */
#include "platform/Strings/Utf16.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Platform;

namespace {

// 2 ASCII, 2 CJK, one emoji outside the basic plane (a surrogate pair), 1 ASCII: 7 UTF-16 units.
const std::string c_Mixed = "ab中文😀c";

}  // namespace

TEST(Utf16, LengthCountsUtf16Units)
{
    struct Case {
        std::string Text;
        int Length;
    };
    // A broken part counts as the one unit of its replacement: the stray byte in the seventh case
    // gives 3 with its neighbours, and the cut-off two-byte sequence gives 1. The literal is split
    // before "b" because a hex escape would otherwise take the b as another digit.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"你好，世界", 5}, {"😀", 2}, {c_Mixed, 7}, {"é", 1}, {"a\xFF" "b", 3}, {"\xE4\xB8", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Utf16Length(c.Text), c.Length);
        EXPECT_EQ(static_cast<int>(ToUtf16(c.Text).size()), c.Length);
    }
}

TEST(Utf16, SubstringByUtf16Position)
{
    struct Case {
        int Start;
        int Length;
        std::string Expected;
    };
    const Case cases[] = {
        {0, 7, c_Mixed}, {0, 2, "ab"}, {2, 2, "中文"}, {4, 2, "😀"}, {6, 1, "c"}, {7, 0, ""}, {3, 4, "文😀c"},
        // Cutting the pair keeps the half that is inside the range as U+FFFD.
        {4, 1, "\xEF\xBF\xBD"}, {5, 2, "\xEF\xBF\xBD" "c"}, {3, 2, "文\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Start) + "," + std::to_string(c.Length));
        EXPECT_EQ(Utf16Substring(c_Mixed, c.Start, c.Length), c.Expected);
    }
    EXPECT_EQ(Utf16Substring(c_Mixed, 2), "中文😀c");
    // Start 7, the end of the text, is allowed with length 0 in the table above; 8 lies past it.
    EXPECT_THROW(Utf16Substring(c_Mixed, 8), std::out_of_range);
    EXPECT_THROW(Utf16Substring(c_Mixed, 6, 2), std::out_of_range);
    EXPECT_THROW(Utf16Substring(c_Mixed, -1, 1), std::out_of_range);
    EXPECT_THROW(Utf16Substring(c_Mixed, 0, -1), std::out_of_range);
}

TEST(Utf16, IndexOfAndOffsets)
{
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "中"), 2);
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "c"), 6);
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "😀c"), 4);
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "x"), -1);
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "ab", 1), -1);
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "c", 5), 6);  // from inside the pair
    EXPECT_EQ(Utf16IndexOf(c_Mixed, "", 3), 3);
    // The match at 0 lies before the start, so the second one is found, after six units.
    EXPECT_EQ(Utf16IndexOf("你好，世界，你好", "你好", 1), 6);
    EXPECT_EQ(Utf16IndexOf("a\xFF" "b", "b"), 2);
    EXPECT_THROW(Utf16IndexOf(c_Mixed, "a", 8), std::out_of_range);

    EXPECT_EQ(Utf16IndexToByteOffset(c_Mixed, 2), 2u);
    EXPECT_EQ(Utf16IndexToByteOffset(c_Mixed, 4), 8u);
    // Unit 5 is the second half of the emoji and maps back to the emoji's first byte: 2 + 2 × 3 =
    // 8. Unit 6 follows its four bytes, at 12.
    EXPECT_EQ(Utf16IndexToByteOffset(c_Mixed, 5), 8u);
    EXPECT_EQ(Utf16IndexToByteOffset(c_Mixed, 6), 12u);
    EXPECT_EQ(Utf16IndexToByteOffset(c_Mixed, 7), c_Mixed.size());
}

TEST(Utf16, ConvertsBothWays)
{
    EXPECT_EQ(ToUtf16(c_Mixed), u"ab中文😀c");
    EXPECT_EQ(FromUtf16(u"ab中文😀c"), c_Mixed);
    // A high surrogate with no low one after it becomes U+FFFD; the closing 0 ends the string.
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
    EXPECT_EQ(FromUtf16(loneHigh), "a\xEF\xBF\xBD" "b");
}
