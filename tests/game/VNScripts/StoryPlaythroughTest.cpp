// The whole story played headless, from Episode 1's first command through the chain to Episode
// 2's last, on all sixteen combinations of choices (Episode 1's eight paths times Episode 2's
// question option): Episode 2 starts at its first command, takes the route "withvadek" says,
// keeps the chats and the score, and finishes past its last command. Each Episode 1 path is
// played once; the second option of the question choice is played from a game saved at it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "tests/game/VNScripts/CommandListQueries.h"
#include "tests/game/VNScripts/EpisodeBranches.h"
#include "tests/game/VNScripts/Playthrough.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

constexpr int c_QuestionChoice = 721;

// Every message of every chat, chat by chat.
std::vector<std::string> MessagesOf(const ChatDictionary& chats)
{
    std::vector<std::string> messages;
    for (const auto& [id, chat] : chats)
        for (const auto& message : chat->Messages)
            messages.push_back(message->Content.Value());
    return messages;
}

TEST(StoryPlaythroughTest, EveryCombinationOfChoicesPlaysFromEpisodeOneToTheEndOfEpisodeTwo)
{
    const CommandList two = Episode02().GetCommands();
    ASSERT_EQ(two.size(), 1252u);
    const Branches routes = Episode02Routes(), options = Episode02Options();
    std::vector<ScriptIndex> phoneClosesOfTwo;
    for (int index : IndicesOf<ClosePhone>(two))
        phoneClosesOfTwo.push_back({"E02", index});
    const std::size_t messagesOfTwo = All<AddMessage>(two).size();

    for (int path = 0; path < 8; ++path) {
        const std::array<int, 3> picks = {path & 1, (path >> 1) & 1, (path >> 2) & 1};
        const bool withVadek = picks[2] == 0;
        SCOPED_TRACE("picks " + std::to_string(picks[0]) + std::to_string(picks[1]) + std::to_string(picks[2]));
        EpisodeTests::Playthrough play;
        // Episode 1's three picks, then the question choice's first option and, played again
        // from the game saved at it, its second.
        play.Picks = {picks[0], picks[1], picks[2], 0, 1};
        play.NewGame("E01");
        ASSERT_TRUE(play.PlayUntil([&] { return play.ScriptName() == "E02"; }));
        EXPECT_EQ(play.State().CommandIndex, -1) << "Episode 2 stands before its first command";
        const int scoreOfOne = play.Engine().Get<KnowledgeScoreModel>().Score;
        const std::vector<std::string> messagesOfOne = MessagesOf(play.Engine().Get<ChatDataModel>().Data);
        ASSERT_EQ(messagesOfOne.size(), 10u);

        play.Stops.clear();
        ASSERT_TRUE(play.PlayTo("E02", c_QuestionChoice));
        const Archive atTheQuestion = play.GetArchive();
        EXPECT_EQ(play.Engine().Get<VariableManager>().GetVariable<bool>("withvadek", !withVadek), withVadek);
        EXPECT_TRUE(play.Stops.contains({"E02", withVadek ? 304 : 15})) << "the route's first line";
        ExpectLinesShown(play, "E02", two, withVadek ? routes.Second : routes.First, withVadek ? routes.First : routes.Second);
        const std::set<ScriptIndex> stopsToTheQuestion = play.Stops;

        for (int option = 0; option < 2; ++option) {
            SCOPED_TRACE(option == 0 ? "option B" : "option C");
            if (option == 1) {
                play.Load(atTheQuestion);
                play.Stops = stopsToTheQuestion;
            }
            ASSERT_TRUE(play.PlayToEnd());
            EXPECT_EQ(play.Position(), (ScriptIndex{"E02", 1252})) << "finished past the last command";
            EXPECT_EQ(play.Errors(), std::vector<std::string>{});
            ExpectLinesShown(play, "E02", two, option == 0 ? options.First : options.Second,
                             option == 0 ? options.Second : options.First);
            EXPECT_EQ(play.Choices.back(), (ScriptIndex{"E02", c_QuestionChoice}));
            EXPECT_EQ(play.Quizzes.back(), (ScriptIndex{"E02", 1206}));

            // The chats of both episodes, Episode 1's first; both quizzes' points.
            const std::vector<std::string> messages = MessagesOf(play.Engine().Get<ChatDataModel>().Data);
            ASSERT_EQ(messages.size(), messagesOfOne.size() + messagesOfTwo);
            EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + 10), messagesOfOne);
            EXPECT_EQ(play.Engine().Get<KnowledgeScoreModel>().Score, scoreOfOne + FullMarks(two, 1206));
        }
        EXPECT_EQ(std::vector<ScriptIndex>(play.PhoneCloses.end() - 2 * phoneClosesOfTwo.size(),
                                           play.PhoneCloses.end() - phoneClosesOfTwo.size()),
                  phoneClosesOfTwo);
    }
}

}  // namespace
}  // namespace Oskelt
