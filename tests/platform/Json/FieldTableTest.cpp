/*
 * Checks the field table that PLATFORM_RECORD and PLATFORM_RECORD_DERIVED build for a record and
 * its bases. The same order, own fields first and then those of each base, has to show in the name
 * list, the JSON text and the visitors.
 */
#include "platform/Json/Json.h"
#include "platform/Json/Nullable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

struct RootCommand {
    int Index = -1;
    PLATFORM_RECORD(RootCommand, Index)
};

struct TimedCommand : RootCommand {
    float Duration = 0;
    bool CanSkip = true;
    PLATFORM_RECORD_DERIVED(TimedCommand, RootCommand, Duration, CanSkip)
};

struct WaitLike : TimedCommand {
    NullableString Note;
    Nullable<float> Alpha;
    PLATFORM_RECORD_DERIVED(WaitLike, TimedCommand, Note, Alpha)
};

// Adds no fields of its own, so its table holds just the inherited Index.
struct OnlyBase : RootCommand {
    PLATFORM_RECORD_DERIVED(OnlyBase, RootCommand)
};

// What a text-format reader does with the table: set a field from text by its type.
struct TextSetter {
    const std::string& Text;
    void operator()(int& value) const { value = std::stoi(Text); }
    void operator()(float& value) const { value = std::stof(Text); }
    void operator()(bool& value) const { value = Text == "true"; }
    void operator()(NullableString& value) const { value = Text; }
    void operator()(Nullable<float>& value) const { value = std::stof(Text); }
};

}  // namespace

TEST(FieldTable, OwnFieldsComeFirstThenEachBase)
{
    constexpr auto names = FieldNames<WaitLike>();
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()),
              (std::vector<std::string_view>{"Note", "Alpha", "Duration", "CanSkip", "Index"}));
    static_assert(FieldCount<OnlyBase>() == 1);
    static_assert(FieldCount<RootCommand>() == 1);

    WaitLike wait;
    wait.Duration = 2;
    wait.Index = 4;
    EXPECT_EQ(ToJson(wait), R"({"Note":null,"Alpha":null,"Duration":2.0,"CanSkip":true,"Index":4})");
    // Members may come in any order, and Duration, which is left out, keeps its initial 0.
    auto back = FromJson<WaitLike>(R"({"Index":9,"Alpha":0.5,"CanSkip":false})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Index, 9);
    EXPECT_EQ(back->Alpha, 0.5f);
    EXPECT_FALSE(back->CanSkip);
    EXPECT_EQ(back->Duration, 0.0f);
}

TEST(FieldTable, VisitorsSetFieldsByPositionAndName)
{
    WaitLike wait;
    // Positions follow the table order: "hi" goes to Note, 2.5 to Duration, false to CanSkip and 7
    // to Index. The empty second part is skipped, so Alpha stays null.
    const std::vector<std::string> parts{"hi", "", "2.5", "false", "7"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].empty()) {
            EXPECT_TRUE(VisitFieldAt(wait, i, TextSetter{parts[i]}));
        }
    }
    // Five parts match five fields, so position 5 is one past the end and reports false.
    EXPECT_FALSE(VisitFieldAt(wait, parts.size(), TextSetter{parts[0]}));
    EXPECT_EQ(wait.Note, "hi");
    EXPECT_FALSE(wait.Alpha.has_value());
    EXPECT_EQ(wait.Duration, 2.5f);
    EXPECT_FALSE(wait.CanSkip);
    EXPECT_EQ(wait.Index, 7);

    const std::string one = "1";
    EXPECT_TRUE(VisitFieldNamed(wait, "Index", TextSetter{one}));
    // An unknown name changes nothing and is reported by the result.
    EXPECT_FALSE(VisitFieldNamed(wait, "Missing", TextSetter{one}));
    EXPECT_EQ(wait.Index, 1);

    std::vector<std::string> seen;
    ForEachFieldOf(wait, [&](std::string_view name, auto&) { seen.emplace_back(name); });
    EXPECT_EQ(seen, (std::vector<std::string>{"Note", "Alpha", "Duration", "CanSkip", "Index"}));
}
