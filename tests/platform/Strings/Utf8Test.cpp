/*
 * Checks the repair and validation of UTF-8, then a string type that can also be null. Repair and
 * validation are held against each other: a text is valid exactly when repairing it changes
 * nothing, and repaired text must itself be valid. The string tests keep null and empty apart in
 * comparisons, while the emptiness helper treats them alike.
 */
#include "platform/Strings/NullableString.h"
#include "platform/Strings/Utf8.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(Utf8, BrokenSequencesAreReplacedOneForEachMaximalPart)
{
    const std::string r(c_ReplacementCharacter);
    struct Case {
        const char* Name;
        std::string Text;
        std::string Repaired;
    };
    // A maximal part is the longest start of a sequence that could still have become valid. F0 9F
    // 98 lacks just its last byte, so it yields one replacement. ED may not be followed by A0, so
    // ED stands alone and A0 and 80 are strays: three replacements.
    const Case cases[] = {
        {"valid mixed", "ab中文😀", "ab中文😀"},
        {"stray continuation", "a\x80" "b", "a" + r + "b"},
        {"truncated at end", "中\xE4\xB8", "中" + r},
        {"truncated before ASCII", "\xE4\xB8" "a", r + "a"},
        {"lead byte not swallowed", "\xE4\xE4\xB8\xAD", r + "中"},
        {"overlong", "\xC0\xAF", r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"invalid byte", "\xFF", r},
        {"truncated four-byte", "\xF0\x9F\x98", r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReplaceInvalidUtf8(c.Text), c.Repaired);
        EXPECT_EQ(IsValidUtf8(c.Text), c.Text == c.Repaired);
        EXPECT_TRUE(IsValidUtf8(ReplaceInvalidUtf8(c.Text)));
    }
    // Long ASCII runs take the fast path; a broken byte after one is still found.
    EXPECT_FALSE(IsValidUtf8(std::string(40, 'x') + "\xC3"));
}

TEST(NullableString, NullDiffersFromEmpty)
{
    const NullableString null;
    const NullableString empty = "";
    const NullableString text = std::string("旁白");
    
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(NullableString(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_NE(null, empty);
    EXPECT_NE(null, "");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(text, "旁白");
    EXPECT_EQ(text, std::string("旁白"));
    EXPECT_EQ(null, nullptr);

    EXPECT_TRUE(IsNullOrEmpty(null));
    EXPECT_TRUE(IsNullOrEmpty(empty));
    EXPECT_FALSE(IsNullOrEmpty(text));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));

    EXPECT_EQ(null.ValueOrEmpty(), "");
    // The fallback is for null; an empty string is a value of its own.
    EXPECT_EQ(null.ValueOr("其他"), "其他");
    EXPECT_THROW((void)null.Value(), std::bad_optional_access);
}
