/*
 * Checks the escaping that lets a comma stand inside a value of a script line: "~," is a comma and
 * "~~" a tilde. SplitWithEscape is held against a table of raw texts, then against texts ending in
 * an unpaired tilde, and finally against SerializeString, whose output must split back into the
 * same values.
 */
#include "game/VNCore/VNScriptTool/StringEscape.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Oskelt {
namespace {

struct SplitCase {
    const char* Raw;
    std::vector<std::string> Parts;
};

TEST(StringEscapeTest, SplitsAtUnescapedCommasAndUnescapes)
{
    // Tildes pair from the left: in "~~~," the first two give "~" and the third escapes the comma,
    // leaving one value, "~,". An empty text still gives one empty value.
    const SplitCase cases[] = {
        {"", {""}},
        {"a,b,c", {"a", "b", "c"}},
        {",,", {"", "", ""}},
        {"a~,b,c", {"a,b", "c"}},
        {"x~~,y", {"x~", "y"}},
        {"~~~,", {"~,"}},
        {"a~~~~b", {"a~~b"}},
        {"2,true,false,", {"2", "true", "false", ""}},
        {"时间:动作~,名,b", {"时间:动作,名", "b"}},
        // A tilde before an ordinary character is kept, and the character with it.
        {"好啊~呀,b", {"好啊~呀", "b"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.Raw);
        EXPECT_EQ(StringEscape::SplitWithEscape(c.Raw), c.Parts);
    }
}

TEST(StringEscapeTest, AnUnpairedTildeAtTheEndFails)
{
    EXPECT_THROW(StringEscape::SplitWithEscape("a,b~"), std::invalid_argument);
    // The first two tildes form a pair, and the third has nothing left to escape.
    EXPECT_THROW(StringEscape::SplitWithEscape("~~~"), std::invalid_argument);
}

TEST(StringEscapeTest, SerializedValuesSplitBackToThemselves)
{
    // Covers empty values, lone separators and a tilde before an ordinary character, which must
    // come back unchanged as well.
    const std::vector<std::string> values = {"", "plain", "a,b", "x~", "~", ",", "~,~~,", "好啊~", "a~b"};
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            joined += StringEscape::Sepr;
        joined += StringEscape::SerializeString(values[i]);
    }
    EXPECT_EQ(StringEscape::SerializeString("a~,b"), "a~~~,b");
    EXPECT_EQ(StringEscape::SplitWithEscape(joined), values);
}

}  // namespace
}  // namespace Oskelt
