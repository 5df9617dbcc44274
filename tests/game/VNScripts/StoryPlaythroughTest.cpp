// The whole story played headless, from Episode 1's first command through the chain to Episode
// 2's last, on all sixteen combinations of choices (Episode 1's eight paths times Episode 2's
// question option). At the chain Episode 2 stands loaded, nothing replayed, before its first
// command, with the live story Episode 1 leaves it: the chats it was handed, "withvadek", the
// quiz's points, Episode 1's saved choices and its backlog; its first line is the first line of
// the route "withvadek" says. Episode 2 keeps the chats and the score and finishes past its last
// command. Each Episode 1 path is played once; the second option of the question choice is
// played from a game saved at it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/PerScriptDataModel.h"
#include "game/VNCore/Architecture/Model/PersistentDataModel.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/SharedData/Choice.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "platform/Json/Json.h"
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

constexpr int c_RouteChoice = 1333;

// What the chain leaves the running game, the play standing at it: Episode 2 loaded as it is,
// nothing replayed; the chats it was handed are the live ones; the variables and the points go
// on; Episode 1 keeps its saved choices, the route choice with the option picked; the backlog
// keeps its newest 500 entries, Episode 1's last, the route choice once.
void ExpectTheChainHandsOverTheStory(Playthrough& play, const CommandList& one, const std::array<int, 3>& picks)
{
    VNCore& core = play.Engine();
    const bool withVadek = picks[2] == 0;
    EXPECT_EQ(core.Get<ScriptModel>().CommandList.size(), Episode02().GetCommands().size());
    EXPECT_FALSE(play.State().IsLoading);
    EXPECT_EQ(core.Get<VariableManager>().GetVariable<bool>("withvadek", !withVadek), withVadek);
    EXPECT_EQ(core.Get<KnowledgeScoreModel>().Score, FullMarks(one, 128));
    EXPECT_EQ(Platform::ToJson(core.Get<ChatDataModel>().Data),
              Platform::ToJson(core.Get<PerScriptDataModel>().Data.At("E02").ChatData));

    const auto& saved = core.Get<PersistentDataModel>().PersistentData.At("E01").CommandPersistentData;
    for (int choice : {630, 997, c_RouteChoice})
        EXPECT_NE(saved.At(choice).find("\"choice\""), std::string::npos) << choice;
    ShowChoice routeChoice;
    routeChoice.DeserializeData(saved.At(c_RouteChoice));
    const std::optional<Choice> picked = Platform::FromJson<Choice>(routeChoice.GetData("choice").ValueOrEmpty());
    ASSERT_TRUE(picked);
    // The route choice's two options are the two commands before it.
    EXPECT_EQ(picked->Content, dynamic_cast<const AddChoice&>(*one.at(c_RouteChoice - 2 + picks[2])).ChoiceText);
    EXPECT_EQ(picked->VariableValue, withVadek ? "true" : "false");

    const auto& backlog = core.Get<HistoryModel>().HistoryList;
    ASSERT_EQ(backlog.size(), 500u) << "the backlog keeps its newest 500 entries";
    EXPECT_EQ(backlog.back()->ScriptName, "E01");
    int routeEntries = 0;
    for (const auto& entry : backlog)
        if (entry->IsChioce && entry->TargetIndex == c_RouteChoice) {
            ++routeEntries;
            EXPECT_EQ(entry->Content, ">" + picked->Content.Value());
        }
    EXPECT_EQ(routeEntries, 1);
}

TEST(StoryPlaythroughTest, EveryCombinationOfChoicesPlaysFromEpisodeOneToTheEndOfEpisodeTwo)
{
    const CommandList one = Episode01().GetCommands();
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
        ExpectTheChainHandsOverTheStory(play, one, picks);

        // Episode 2 plays its opening and first stands at a line: the route's first.
        play.Stops.clear();
        ASSERT_TRUE(play.PlayUntil([&] { return dynamic_cast<const Say*>(play.Current()) != nullptr; }));
        EXPECT_EQ(play.Position(), (ScriptIndex{"E02", withVadek ? 304 : 15}));
        ASSERT_TRUE(play.PlayTo("E02", c_QuestionChoice));
        const Archive atTheQuestion = play.GetArchive();
        EXPECT_EQ(play.Engine().Get<VariableManager>().GetVariable<bool>("withvadek", !withVadek), withVadek);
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
