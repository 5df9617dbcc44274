// Episode 1 played headless on each of its eight paths (two options at each of three choice
// lists) with the real engine, stage and gameplay scene: every command runs without an error,
// each pick shows its own branch's lines and none of the other's, the phone is closed and the
// quiz answered where the episode asks, and the NextScript at 1531 hands Episode 2 the story.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNScripts/Episode01.h"
#include "tests/game/VNScripts/CommandListQueries.h"
#include "tests/game/VNScripts/EpisodeBranches.h"
#include "tests/game/VNScripts/Playthrough.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

TEST(Episode01PlaythroughTest, EveryPathRunsItsOwnBranchesAndChainsIntoEpisodeTwoWithTheStory)
{
    const CommandList list = Episode01().GetCommands();
    const std::vector<Branches> branches = Episode01Branches();
    const int score = FullMarks(list, 128);
    ASSERT_GT(score, 0);
    std::vector<std::string> messages;
    for (const auto& [index, message] : All<AddMessage>(list))
        messages.push_back(message->Content.Value());
    ASSERT_EQ(messages.size(), 10u);

    for (int path = 0; path < 8; ++path) {
        const std::array<int, 3> picks = {path & 1, (path >> 1) & 1, (path >> 2) & 1};
        SCOPED_TRACE("picks " + std::to_string(picks[0]) + std::to_string(picks[1]) + std::to_string(picks[2]));
        EpisodeTests::Playthrough play;
        play.Picks.assign(picks.begin(), picks.end());
        play.NewGame("E01");
        ASSERT_TRUE(play.PlayUntil([&] { return play.ScriptName() == "E02"; }));
        EXPECT_EQ(play.Errors(), std::vector<std::string>{});

        // What was asked of the player, and where.
        EXPECT_EQ(play.Choices, (std::vector<ScriptIndex>{{"E01", 630}, {"E01", 997}, {"E01", 1333}}));
        EXPECT_EQ(play.Quizzes, (std::vector<ScriptIndex>{{"E01", 128}}));
        std::vector<ScriptIndex> phoneCloses;
        for (int index : IndicesOf<ClosePhone>(list))
            phoneCloses.push_back({"E01", index});
        EXPECT_EQ(play.PhoneCloses, phoneCloses);

        // Each pick shows its own branch; every line outside the branches shows on every path.
        std::set<int> branchIndices;
        for (std::size_t choice = 0; choice < branches.size(); ++choice) {
            const Branches& b = branches[choice];
            ExpectLinesShown(play, "E01", list, picks[choice] == 0 ? b.First : b.Second, picks[choice] == 0 ? b.Second : b.First);
            branchIndices.insert(b.First.begin(), b.First.end());
            branchIndices.insert(b.Second.begin(), b.Second.end());
        }
        std::vector<int> common;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (!branchIndices.contains(i))
                common.push_back(i);
        ExpectLinesShown(play, "E01", list, common, {});

        // The chain's archive: Episode 2 before its first command, with what Episode 1 leaves it.
        const Archive chained = play.GetArchive();
        EXPECT_EQ(chained.ScriptName.ValueOrEmpty(), "E02");
        EXPECT_EQ(chained.TargetIndex, -1);
        const PerScriptData& carried = chained.PerScriptData.At("E02");
        const bool withVadek = picks[2] == 0;
        EXPECT_EQ(carried.VariableData.At("withvadek"), (VariableData{VariableType::Bool, withVadek ? "True" : "False"}));
        EXPECT_EQ(carried.KnowledgeScore, score);
        ASSERT_EQ(carried.ChatData.Count(), 1u);
        std::vector<std::string> carriedMessages;
        for (const auto& [id, chat] : carried.ChatData)
            for (const auto& message : chat->Messages)
                carriedMessages.push_back(message->Content.Value());
        EXPECT_EQ(carriedMessages, messages);
        const auto& saved = chained.PersistentData.At("E01").CommandPersistentData;
        EXPECT_EQ(saved.Count(), 4u);
        EXPECT_EQ(saved.At(128), R"({"score":")" + std::to_string(score) + R"("})");
    }
}

}  // namespace
}  // namespace Oskelt
