/*
 * Checks the conversions between numbers or truth values and text. The format and parse functions
 * are run against each other on one table, so a float's text must be short and must also read back
 * as the same value. The parsers are then given well-formed and malformed input, with an empty
 * optional as the sign of rejection. The last test repeats a few conversions under a German
 * locale, which is process-wide state that it saves first and puts back at the end.
 */
#include "platform/Strings/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <cmath>
#include <limits>

using namespace Platform;

TEST(Numbers, FloatsFormatShortestAndReadBack)
{
    struct Case {
        float Value;
        const char* Text;
    };
    const Case cases[] = {
        {0.4f, "0.4"}, {1.0f, "1"}, {-2.5f, "-2.5"}, {0.1f, "0.1"}, {100.0f, "100"}, {1.0f / 3.0f, "0.33333334"},
        {1e20f, "1e+20"}, {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FormatFloat(c.Value), c.Text);
        EXPECT_EQ(ParseFloat(c.Text), c.Value);
    }
    EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    // The float 0.1f widened to double keeps its rounding error, so the shortest text that
    // identifies that double is long.
    EXPECT_EQ(FormatDouble(0.1f), "0.10000000149011612");

    std::string out;
    // With the last argument true, 3 gains ".0" to show it is a floating-point value. 3.25 already
    // has a fraction and 1e+300 an exponent, so neither gains anything.
    AppendFloat(out, 3.0f, true);
    out += ' ';
    AppendFloat(out, 3.25f, true);
    out += ' ';
    AppendDouble(out, 1e300, true);
    EXPECT_EQ(out, "3.0 3.25 1e+300");
}

TEST(Numbers, ParsingAcceptsWhatPeopleWriteAndRejectsTheRest)
{
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt(" -7 "), -7);
    EXPECT_EQ(ParseInt("+3"), 3);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would show
    // up as a wrong last digit.
    EXPECT_EQ(ParseInt64("9007199254740993"), 9007199254740993);
    for (const char* bad : {"", " ", "2147483648", "1.5", "12a", "+-1", "--1", "0x10", "1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseInt(bad).has_value());
    }

    EXPECT_EQ(ParseFloat("2.5e3"), 2500.0f);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    EXPECT_EQ(ParseFloat("+1.25"), 1.25f);
    EXPECT_EQ(ParseFloat("\t-0.75\r\n"), -0.75f);
    // Too small for a float gives zero, while too large, as 1e50 below, is rejected.
    EXPECT_EQ(ParseFloat("1e-60"), 0.0f);
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    for (const char* bad : {"", "1,5", "abc", "1e50", "1.2.3", "+-1", "0x1p3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseFloat(bad).has_value());
    }

    // Truth values take the numbers' blanks around them, and any letter case.
    EXPECT_EQ(ParseBool("True"), true);
    EXPECT_EQ(ParseBool(" \tFALSE\r\n"), false);
    for (const char* bad : {"", "1", "yes", "tru e", "true1", "\xE3\x80\x80true"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseBool(bad).has_value());
    }
}

TEST(Numbers, ProcessLocaleChangesNothing)
{
    // Under a decimal comma, in C and in C++ alike. scripts/deps generates the locale; without it
    // this test could not tell a locale-bound number from a locale-free one, so it fails.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that the returned pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    const std::locale savedGlobal;
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing: run scripts/deps to generate it";
    std::locale::global(std::locale("de_DE.UTF-8"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale in force has no decimal comma";

    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    EXPECT_EQ(FormatDouble(1234.25), "1234.25");
    EXPECT_EQ(ParseFloat("0.5"), 0.5f);
    EXPECT_EQ(ParseDouble("2.75"), 2.75);
    EXPECT_FALSE(ParseFloat("0,5").has_value());
    EXPECT_EQ(FormatInt(-1234567), "-1234567");

    // Setting a named C++ global locale also sets the C locale, so the C one is restored last to
    // have the final word.
    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, saved.c_str());
}
