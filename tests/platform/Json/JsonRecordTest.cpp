/*
 * Checks how records turn into JSON text and back, mostly by way of the sample record. Writing is
 * compared byte for byte, so member order, number form and escaping are all fixed here. Reading is
 * more lenient: it accepts foreign layouts and whole numbers in any form, but damaged input must
 * throw an error that names its place. Later tests cover invalid UTF-8, special floats, lists and
 * the untyped tree.
 */
#include "tests/platform/Json/SampleRecord.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Platform;
using JsonSample::Entry;
using JsonSample::Kind;
using JsonSample::Sample;

namespace {

// Builds the record whose exact text is c_SampleJson; a change to one needs the same change in the
// other.
Sample FilledSample()
{
    Sample sample;
    sample.Label = "标签";
    sample.Index = 7;
    // This is 2^53 + 1, which a double cannot hold. A reader or writer that went through double
    // would turn it into 9007199254740992.
    sample.Big = 9007199254740993;
    sample.Volume = 0.4f;
    sample.Scale = 1.0f;
    sample.Option = Kind::Second;
    Entry line{"第一章", 3, false, "旁白", "你好，\"世界\"\n", nullptr};
    // Not listed in the record's macro, so it must be missing from the text and false again after
    // reading.
    line.HasGeneratedSize = true;
    sample.Entries = {line};
    // The value is a string that happens to hold JSON, so its quotes are escaped in the output and
    // it is not nested as an object.
    sample.ByIndex.Set(7, R"({"choice":"x"})");
    // Added after 7 and expected after it in the text: integer keys are written in insertion
    // order, not sorted.
    sample.ByIndex.Set(-1, "{}");
    sample.Volumes.emplace();
    sample.Volumes->Set("MainVolume", 1.0f);
    sample.Volumes->Set("VoiceVolume", 0.4f);
    sample.Shared = std::make_shared<Entry>(Entry{"s", 9, true, nullptr, ">选项", nullptr});
    sample.Nested["main"].Set(12, "{}");
    sample.Nested["main"].Set(2, "");
    return sample;
}

// Members follow the order in PLATFORM_RECORD, without blanks. Enumerations are written as
// numbers, integer keys as strings, and null members are written out, not dropped.
const std::string c_SampleJson =
    R"({"Title":null,"Label":"标签","Index":7,"Big":9007199254740993,"Volume":0.4,"Scale":1.0,"Ratio":0.1,"Option":2,)"
    R"("Entries":[{"ScriptName":"第一章","TargetIndex":3,"IsChioce":false,"Name":"旁白","Content":"你好，\"世界\"\n","VoiceKey":null}],)"
    R"("Tags":null,"ByIndex":{"7":"{\"choice\":\"x\"}","-1":"{}"},"Volumes":{"MainVolume":1.0,"VoiceVolume":0.4},)"
    R"("Shared":{"ScriptName":"s","TargetIndex":9,"IsChioce":true,"Name":null,"Content":">选项","VoiceKey":null},)"
    R"("Missing":null,"Nested":{"main":{"12":"{}","2":""}}})";

}  // namespace

TEST(JsonRecord, WritesTheExactCompactFormAndReadsItBack)
{
    EXPECT_EQ(ToJson(FilledSample()), c_SampleJson);

    std::optional<Sample> back = FromJson<Sample>(c_SampleJson);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Title.IsNull());
    EXPECT_EQ(back->Volume, 0.4f);
    EXPECT_EQ(back->Big, 9007199254740993);
    EXPECT_EQ(back->Option, Kind::Second);
    ASSERT_EQ(back->Entries.size(), 1u);
    EXPECT_EQ(back->Entries[0].Content, "你好，\"世界\"\n");
    EXPECT_TRUE(back->Entries[0].VoiceKey.IsNull());
    EXPECT_FALSE(back->Entries[0].HasGeneratedSize);
    EXPECT_FALSE(back->Tags.has_value());
    ASSERT_TRUE(back->Shared);
    EXPECT_TRUE(back->Shared->Name.IsNull());
    EXPECT_EQ(back->Missing, nullptr);
    EXPECT_EQ(back->ByIndex.At(7), R"({"choice":"x"})");
    EXPECT_EQ(back->Volumes->At("VoiceVolume"), 0.4f);
    // Order survives a round trip, so the bytes do too.
    EXPECT_EQ(ToJson(*back), c_SampleJson);
}

TEST(JsonRecord, EmptyAndNullContainersDiffer)
{
    Sample sample;
    // These four are neighbours in the record, so one search covers them all: a nullable list or
    // dictionary and an empty pointer write null, a plain dictionary writes {}.
    EXPECT_NE(ToJson(sample).find(R"("Tags":null,"ByIndex":{},"Volumes":null,"Shared":null)"), std::string::npos);
    sample.Tags.emplace();
    sample.Volumes.emplace();
    // A nullable string set to an empty text is not null, and must still not be null after the
    // round trip.
    sample.Title = "";
    const std::string text = ToJson(sample);
    EXPECT_NE(text.find(R"("Title":"")"), std::string::npos);
    EXPECT_NE(text.find(R"("Entries":[])"), std::string::npos);
    EXPECT_NE(text.find(R"("Tags":[])"), std::string::npos);
    EXPECT_NE(text.find(R"("ByIndex":{})"), std::string::npos);
    EXPECT_NE(text.find(R"("Volumes":{})"), std::string::npos);

    auto back = FromJson<Sample>(text);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Title.IsNull());
    EXPECT_TRUE(back->Tags.has_value());
    EXPECT_TRUE(back->Volumes.has_value());
}

TEST(JsonRecord, ReaderToleratesWhatOtherWritersDo)
{
    struct Case {
        const char* Name;
        std::string Text;
    };
    // Each text sets Index to 5 and leaves Label, Scale and Ratio out, so the loop can check the
    // same values for all of them.
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" R"({"Index":5})"},
        {"unknown members", R"({"Unknown":{"deep":[1,2]},"Index":5,"Extra":null})"},
        {"other member order and blanks", " {\n  \"Volume\" : 0.4 ,\r\n \"Index\":5 }\n"},
        {"integer for a float", R"({"Index":5,"Volume":2})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<Sample> back = FromJson<Sample>(c.Text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Index, 5);
        // Members the text leaves out keep what the constructor gave them.
        EXPECT_EQ(back->Label, "default");
        EXPECT_EQ(back->Scale, 1.0f);
        EXPECT_EQ(back->Ratio, 0.1);
    }
    EXPECT_EQ(FromJson<Sample>(R"({"Index":5,"Volume":2})")->Volume, 2.0f);
}

// Other writers print whole numbers as floats ("3.0", "1e3"); an integer field takes any form whose
// value is whole and in range, read from the digits themselves (no rounding through a double).
TEST(JsonRecord, IntegersAcceptAnyWholeNumberForm)
{
    struct Case {
        const char* Text;
        int Index;
        std::int64_t Big;
    };
    // The exponent only moves the decimal point: -2.50e1 is -25, 0.001e3 and 1000e-3 are both 1.
    // The larger rows sit on the limits of int and int64. The lowest int is written as a
    // subtraction because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {R"({"Index":3.0,"Big":1e3})", 3, 1000},
        {R"({"Index":-2.50e1,"Big":1E+2})", -25, 100},
        {R"({"Index":-0.0,"Big":0e-7})", 0, 0},
        {R"({"Index":0.001e3,"Big":1000e-3})", 1, 1},
        {R"({"Index":2147483647.0,"Big":-2147483648e0})", 2147483647, -2147483648LL},
        {R"({"Index":12.300e1,"Big":9007199254740993.0})", 123, 9007199254740993LL},
        {R"({"Index":-2.147483648e9,"Big":9.223372036854775807e18})", -2147483647 - 1, 9223372036854775807LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::optional<Sample> back = FromJson<Sample>(c.Text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Index, c.Index);
        EXPECT_EQ(back->Big, c.Big);
    }
    EXPECT_EQ(FromJson<Sample>(R"({"Option":2.0})")->Option, Kind::Second);
}

TEST(JsonRecord, NullReadsAsAbsentOrEmpty)
{
    // A null document is no record at all, so the optional is empty; it is neither an error nor a
    // default record.
    EXPECT_FALSE(FromJson<Sample>("null").has_value());
    EXPECT_FALSE(FromJson<Sample>(" null ").has_value());
    EXPECT_EQ(FromJsonShared<Entry>("null"), nullptr);
    ASSERT_NE(FromJsonShared<Entry>(R"({"TargetIndex":4})"), nullptr);
    EXPECT_EQ(FromJsonShared<Entry>(R"({"TargetIndex":4})")->TargetIndex, 4);

    // A null plain string, list or dictionary reads as empty; a nullable one stays null.
    auto back = FromJson<Sample>(R"({"Label":null,"Entries":null,"ByIndex":null,"Tags":null,"Shared":null})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Label, "");
    EXPECT_TRUE(back->Entries.empty());
    EXPECT_TRUE(back->ByIndex.Empty());
    EXPECT_FALSE(back->Tags.has_value());
    EXPECT_EQ(back->Shared, nullptr);
}

TEST(JsonRecord, DamagedInputIsRejectedWithItsPlace)
{
    struct Case {
        const char* Text;
        const char* Path;
        const char* Problem;
    };
    // A path joins member names with dots, list positions as [1] and dictionary keys as ["main"];
    // it is empty at the top level and inside unknown members. Columns count from 1: in the text
    // with "Unknown", the stray } is character 30. A tiny number such as 1e-999999999999 is
    // refused as not whole instead of being rounded to 0, while -1e999999999999 is whole but out
    // of range.
    const Case cases[] = {
        {R"({"Index":"7"})", "Index", "expected int, found string"},
        {R"({"Index":1.5})", "Index", "expected int, found number 1.5"},
        {R"({"Index":null})", "Index", "expected int, found null"},
        {R"({"Index":3000000000})", "Index", "expected int, found integer 3000000000 (out of range)"},
        {R"({"Index":15e-1})", "Index", "expected int, found number 15e-1"},
        {R"({"Index":1.0000000001})", "Index", "expected int, found number 1.0000000001"},
        {R"({"Index":1e-999999999999})", "Index", "expected int, found number 1e-999999999999"},
        {R"({"Index":3e9})", "Index", "expected int, found number 3e9 (out of range)"},
        {R"({"Index":2147483648.0})", "Index", "expected int, found number 2147483648.0 (out of range)"},
        {R"({"Big":9.223372036854775808e18})", "Big", "expected int64, found number 9.223372036854775808e18 (out of range)"},
        {R"({"Big":-1e999999999999})", "Big", "expected int64, found number -1e999999999999 (out of range)"},
        {R"({"Option":true})", "Option", "expected enumeration number, found bool true"},
        {R"({"Volume":"loud"})", "Volume", "expected float, found string"},
        {R"({"Volume":1e300})", "Volume", "out of range"},
        {R"({"Title":5})", "Title", "expected string or null, found integer 5"},
        {R"({"Entries":{}})", "Entries", "expected array, found object"},
        {R"({"Entries":[{},{"IsChioce":1}]})", "Entries[1].IsChioce", "expected bool, found integer 1"},
        {R"({"ByIndex":{"seven":"x"}})", R"(ByIndex["seven"])", "expected an integer key"},
        {R"({"Nested":{"main":{"3":[]}}})", R"(Nested["main"]["3"])", "expected string, found array"},
        {R"({"Shared":[]})", "Shared", "expected object, found array"},
        {R"([1,2])", "", "expected object, found array"},
        {R"({"Index":5,"Entries":[{"Name":"a")", "Entries[0]", "unexpected end of input"},
        {R"({"Index":5,"Entries":[{"Name":"a)", "Entries[0].Name", "unexpected end of input in a string"},
        {R"({"Index":5,"Unknown":[1,{"x":})", "", "line 1, column 30: unexpected '}'"},
        {"{\n\"Index\":5,\n\"Label\":x}", "Label", "line 3, column 9: unexpected 'x'"},
        {R"({"Entries":[{},]})", "Entries[1]", "unexpected ']'"},
        {"", "", "unexpected end of input"},
        {R"({"Index":5} trailing)", "", "unexpected text after the JSON value"},
        {R"({"Index":5,})", "", "expected a member name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            FromJson<Sample>(c.Text);
            // Reached only if reading did not throw, which is itself the failure.
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.Path);
            // Path is compared in full, the problem only as a part of the message, so its wording
            // may grow around these words.
            EXPECT_NE(error.Problem().find(c.Problem), std::string::npos) << error.Problem();
            EXPECT_NE(std::string(error.what()).find(c.Path), std::string::npos) << error.what();
        }
    }
}

TEST(JsonRecord, InvalidUtf8IsReplacedNeverThrown)
{
    Entry entry;
    // Holds a byte that is never valid and a three-byte character cut after two bytes; each
    // becomes one replacement character. The literal is split because \xFF followed by b would be
    // read as a single longer escape.
    entry.Content = std::string("a\xFF" "b\xE4\xB8");
    // An overlong form: both bytes are invalid by themselves, so it gives two replacement
    // characters.
    entry.ScriptName = "\xC0\x80";
    const std::string text = ToJson(entry);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8.
    EXPECT_NE(text.find("\"Content\":\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"ScriptName\":\"\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos) << text;

    // The reader replaces bad bytes in the same way and does not reject the text.
    auto back = FromJson<Entry>("{\"Content\":\"x\xFE\"}");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Content, "x\xEF\xBF\xBD");
}

TEST(JsonRecord, ControlCharactersAreEscaped)
{
    // Only codes below 0x20 are escaped, with the short form for tab. The slash and 0x7F pass
    // through unchanged.
    EXPECT_EQ(ToJson(std::string("\x01\t\\/\x1F\x7F")), R"("\u0001\t\\/\u001f)" "\x7F\"");
    EXPECT_EQ(FromJson<std::string>(R"("\u4e2d\ud83d\ude00\/")"), "中😀/");
}

TEST(JsonRecord, FloatsAreWrittenShortestWithAPoint)
{
    struct Case {
        float Value;
        const char* Text;
    };
    // The text has the fewest digits that read back as the same float: a third needs 0.33333334.
    // Whole numbers get ".0", so they still look like floats, but the exponent form, as in 1e+20,
    // gets no point.
    const Case cases[] = {
        {0.4f, "0.4"}, {1.0f, "1.0"}, {10.0f, "10.0"}, {-0.5f, "-0.5"}, {0.0f, "0.0"}, {-0.0f, "-0.0"},
        {0.1f, "0.1"}, {1.0f / 3.0f, "0.33333334"}, {16777216.0f, "16777216.0"}, {1e20f, "1e+20"},
        {1e-5f, "1e-05"}, {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ToJson(c.Value), c.Text);
        // 0.0f and -0.0f compare equal, so the sign of zero is settled by the text comparison
        // above.
        EXPECT_EQ(FromJson<float>(c.Text), c.Value);
    }
    // Doubles follow the same form at their own precision.
    EXPECT_EQ(ToJson(0.1), "0.1");
    EXPECT_EQ(ToJson(2.0), "2.0");
}

TEST(JsonRecord, NonFiniteFloatsSurviveAsNamedStrings)
{
    // JSON has no number for these values, so they are written as strings, and a float field has
    // to accept those strings again.
    const std::vector<float> values{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
    const std::string text = ToJson(values);
    EXPECT_EQ(text, R"(["Infinity","-Infinity","NaN"])");
    auto back = FromJson<std::vector<float>>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0], std::numeric_limits<float>::infinity());
    EXPECT_EQ((*back)[1], -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan((*back)[2]));
}

TEST(JsonRecord, ListsOfPlainValuesAndSharedRecords)
{
    // vector<bool> hands out proxies instead of bool references, so its elements cannot be read
    // and written quite like those of other lists.
    const std::vector<bool> flags{true, false, true};
    EXPECT_EQ(ToJson(flags), "[true,false,true]");
    EXPECT_EQ(FromJson<std::vector<bool>>("[true,false,true]"), flags);

    // A null pointer in a list keeps its place as null, so the positions of the others do not
    // shift.
    std::vector<std::shared_ptr<Entry>> backlog{std::make_shared<Entry>(), nullptr};
    backlog[0]->TargetIndex = 2;
    const std::string text = ToJson(backlog);
    // In a default record the plain string is written as "" and the nullable ones as null.
    EXPECT_EQ(text, R"([{"ScriptName":"","TargetIndex":2,"IsChioce":false,"Name":null,"Content":null,"VoiceKey":null},null])");
    auto back = FromJson<std::vector<std::shared_ptr<Entry>>>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->TargetIndex, 2);
    EXPECT_EQ((*back)[1], nullptr);
}

TEST(JsonRecord, UntypedTreeKeepsMemberOrderAndReadsRecordsFromParts)
{
    // "z" stands before "a" to show that members are kept as written and not sorted.
    Json tree = ParseJson(R"({"z":1,"a":[{"Index":3},"text",2.50,true,null,{"k":[1]}]})");
    ASSERT_TRUE(tree.is_object());
    EXPECT_EQ(tree.begin().key(), "z");
    const Json& list = tree["a"];
    EXPECT_EQ(JsonValueText(list[1]), "text");
    // The number was parsed, not kept as text, so 2.50 comes out as 2.5.
    EXPECT_EQ(JsonValueText(list[2]), "2.5");
    EXPECT_EQ(JsonValueText(tree["z"]), "1");
    EXPECT_EQ(JsonValueText(list[3]), "true");
    // Null gives an empty text, while an array or object gives its compact JSON.
    EXPECT_EQ(JsonValueText(list[4]), "");
    EXPECT_EQ(JsonValueText(list[5]), R"({"k":[1]})");
    // A record can be read from any node of the tree, without going back to text.
    EXPECT_EQ(FromJsonTree<Sample>(list[0])->Index, 3);
    EXPECT_EQ(DumpJson(tree), R"({"z":1,"a":[{"Index":3},"text",2.5,true,null,{"k":[1]}]})");

    // An untyped field carries any value through a record.
    struct Holder {
        int Id = 0;
        Json Payload;
        PLATFORM_RECORD(Holder, Id, Payload)
    };
    // The text has Payload before Id, but the record writes its own order, Id first. Inside
    // Payload the source order stays, "b" before "a".
    auto holder = FromJson<Holder>(R"({"Payload":[[["40001",{"b":1,"a":"x"}]]],"Id":4})");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Payload[0][0][1].begin().key(), "b");
    EXPECT_EQ(ToJson(*holder), R"({"Id":4,"Payload":[[["40001",{"b":1,"a":"x"}]]]})");
}
