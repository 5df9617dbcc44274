// Command bases: parameter defaults and their positional order, saved per-command data and
// completion tokens.

#include <gtest/gtest.h>

#include <set>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Json/JsonError.h"

using namespace Oskelt;

namespace {

// Checks what command classes get from their bases, using three small commands that do nothing
// when executed. One derives from the asyncable base, one from the waitable base and one from the
// persistent base, so their field lists show what each level adds. The persistent command also
// stores values by key, writes them out as JSON and reads them back. Completion tokens are tested
// by drawing many in a row.
struct Move : AsyncableCommandBase {
    Platform::NullableString Key;
    int EaseType = 1;
    void Execute() override {}
    void End() override {}
    PLATFORM_RECORD_DERIVED(Move, AsyncableCommandBase, Key, EaseType)
};

struct Pause : WaitableCommandBase {
    void Execute() override {}
    PLATFORM_RECORD_DERIVED(Pause, WaitableCommandBase)
};

struct Pick : PersistentCommandBase {
    void Execute() override {}
    PLATFORM_RECORD_DERIVED(Pick, PersistentCommandBase)
};

}  // namespace

TEST(CommandBases, DefaultsAndThePositionalFieldOrder)
{
    Move move;
    // Minus one means that the command belongs to no script yet.
    EXPECT_EQ(move.Index, -1);
    EXPECT_EQ(move.Core(), nullptr);
    EXPECT_EQ(move.Duration, 0);
    EXPECT_TRUE(move.CanSkip);
    EXPECT_FALSE(move.WaitInput);
    EXPECT_FALSE(move.IsAsync);
    EXPECT_TRUE(move.AsyncToken.IsNull());

    const auto moveFields = Platform::FieldNames<Move>();
    // A command's own fields come first, then those of each base going up, with Index last.
    // Parameters are given by position, so a field added to or moved in a base shifts all that
    // follow it in every command built on that base.
    EXPECT_EQ(std::vector<std::string_view>(moveFields.begin(), moveFields.end()),
              (std::vector<std::string_view>{"Key", "EaseType", "IsAsync", "AsyncToken", "Duration", "CanSkip", "WaitInput", "Index"}));
    const auto pauseFields = Platform::FieldNames<Pause>();
    EXPECT_EQ(std::vector<std::string_view>(pauseFields.begin(), pauseFields.end()),
              (std::vector<std::string_view>{"Duration", "CanSkip", "WaitInput", "Index"}));
    const auto pickFields = Platform::FieldNames<Pick>();
    EXPECT_EQ(std::vector<std::string_view>(pickFields.begin(), pickFields.end()), (std::vector<std::string_view>{"Index"}));
    EXPECT_TRUE((std::is_base_of_v<CommandBase::IEndable, Move>));
}

TEST(CommandBases, PersistentDataRoundTrips)
{
    Pick pick;
    EXPECT_TRUE(pick.GetData("choice").IsNull());
    EXPECT_EQ(pick.SerializeData(), "{}");
    pick.SaveData("score", "1");
    // Saving a key again replaces its value but keeps its place, so "score" is still written
    // before "choice" below.
    pick.SaveData("score", "12");
    pick.SaveData("choice", "{\"Content\":\"a\"}");
    const std::string text = pick.SerializeData();
    // Values are stored as plain strings, so one that is itself JSON gets its quotes escaped and
    // is not nested as an object.
    EXPECT_EQ(text, "{\"score\":\"12\",\"choice\":\"{\\\"Content\\\":\\\"a\\\"}\"}");

    Pick back;
    back.SaveData("stale", "x");
    back.DeserializeData(text);
    EXPECT_EQ(back.GetData("score"), "12");
    EXPECT_TRUE(back.GetData("stale").IsNull()) << "the data is replaced, not merged";
    // A JSON null is accepted and empties the data, while a value that is not a string, as in the
    // last check, throws.
    back.DeserializeData("null");
    EXPECT_EQ(back.SerializeData(), "{}");
    EXPECT_THROW(back.DeserializeData("{\"score\":[1]}"), Platform::JsonError);
}

TEST(CommandBases, TokensAreUniqueAndNeverTheNoTokenValue)
{
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int token = IntCompleteToken::GetToken();
        EXPECT_NE(token, IntCompleteToken::c_NoToken);
        EXPECT_GT(token, 0);
        // The insert reports false for a number already in the set, so a single repeat among the
        // thousand tokens fails here.
        EXPECT_TRUE(seen.insert(token).second);
    }
}
