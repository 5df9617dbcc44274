// The end of Episode 1 chains into Episode 2: Episode 1's lines, choices and branches played
// with the real engine and recording views answering at once, up to the NextScript at 1531, which
// hands Episode 2 the backlog, the saved choices and quiz score of Episode 1, and under "E02" the
// chats, the variables (with "withvadek") and the knowledge score; Episode 2 then starts at its
// first command and takes the route that "withvadek" chose.
//
// The stage commands are left out (the engine here has no stage); the phone and the quiz are the
// real commands, their views answering at once.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/PerScriptDataModel.h"
#include "game/VNCore/Architecture/Model/PersistentDataModel.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ClearChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/Exercise/StartExercise.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNCore/Command/Phone/OpenChat.h"
#include "game/VNCore/Command/Phone/OpenPhone.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/SharedData/Choice.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "platform/Json/Json.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Managers/ServicesTestSupport.h"
#include "tests/game/VNScripts/CommandListQueries.h"
#include "tests/game/VNScripts/KeepOnly.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;
using TestSupport::EngineHarness;

constexpr int c_QuizScore = 3;

// Episode 1 for an engine without a stage: its lines, control flow, phone and quiz as they are.
CommandList EpisodeOne(EngineHarness& engine)
{
    return KeepOnly<Say, ClearChoice, AddChoice, ShowChoice, If, Else, EndIf, Label, JumpToLabel, NextScript, StartExercise,
                    OpenPhone, OpenChat, AddMessage, ClosePhone>(Episode01().GetCommands(), engine.Log);
}

// Plays the running script with a click a frame until the script changes, the views answering at
// once as a player would: `picks` for its choice lists, the phone's close button pressed when it
// shows, the quiz finished with c_QuizScore points. Returns how many choice lists were shown.
std::size_t PlayUntilTheChain(EngineHarness& engine, const std::array<int, 3>& picks)
{
    std::size_t choices = 0;
    for (int frame = 0; frame < 20000 && engine.Core->Get<ScriptModel>().Name == "E01"; ++frame) {
        if (auto pick = std::move(engine.ChoiceUI.Callback)) {
            engine.ChoiceUI.Callback = nullptr;
            pick(engine.ChoiceUI.Shown.at(picks.at(choices++)));
        }
        if (auto close = std::move(engine.Phone.CloseCallback)) {
            engine.Phone.CloseCallback = nullptr;
            close();
        }
        if (auto finish = std::move(engine.Exercise.OnEnd)) {
            engine.Exercise.OnEnd = nullptr;
            finish(c_QuizScore);
        }
        engine.ClickFrame();
    }
    return choices;
}

TEST(Episode01ChainTest, TheLastCommandHandsEpisodeTwoTheStoryAndEpisodeTwoTakesTheRouteItChose)
{
    ServicesTest::TempDataFolder folder;
    TestSupport::LogCapture log;
    const CommandList reference = Episode01().GetCommands();
    std::vector<std::string> messages;
    for (const auto& [index, message] : All<AddMessage>(reference))
        messages.push_back(message->Content.Value());
    ASSERT_EQ(messages.size(), 10u);

    // The route choice's first option (withvadek true) leads to route B, its second to route A.
    const std::array<int, 3> paths[] = {{0, 1, 0}, {1, 0, 1}};
    for (const std::array<int, 3>& picks : paths) {
        const bool withVadek = picks[2] == 0;
        SCOPED_TRACE(withVadek ? "with Corvel" : "without Corvel");
        EngineHarness engine;
        engine.AddScript("E01", EpisodeOne);
        engine.AddScript("E02", [](EngineHarness& e) { return KeepOnly<Say, If, Else, EndIf>(Episode02().GetCommands(), e.Log); });
        engine.Start("E01");
        ASSERT_EQ(PlayUntilTheChain(engine, picks), 3u);

        // Episode 2 stands loaded, nothing replayed, at its first command.
        VNCore& core = *engine.Core;
        ASSERT_EQ(core.Get<ScriptModel>().Name, "E02");
        EXPECT_EQ(core.Get<ScriptModel>().CommandList.size(), 1252u);
        EXPECT_FALSE(engine.State().IsLoading);
        const std::size_t chainedAt = engine.Log.Entries.size();

        // What Episode 2 was handed under its name: the variables, the chats and the score.
        const PerScriptData& carried = core.Get<PerScriptDataModel>().Data.At("E02");
        EXPECT_EQ(carried.VariableData.At("withvadek"), (VariableData{VariableType::Bool, withVadek ? "True" : "False"}));
        EXPECT_EQ(carried.KnowledgeScore, c_QuizScore);
        std::vector<std::string> carriedMessages;
        for (const auto& [id, chat] : carried.ChatData)
            for (const auto& message : chat->Messages)
                carriedMessages.push_back(message->Content.Value());
        EXPECT_EQ(carriedMessages, messages);
        EXPECT_EQ(carried.ChatData.Count(), 1u) << "the three chats of the episode are one conversation";
        // ... and the live state it goes on from.
        EXPECT_EQ(core.Get<VariableManager>().GetVariable<bool>("withvadek", !withVadek), withVadek);
        EXPECT_EQ(core.Get<KnowledgeScoreModel>().Score, c_QuizScore);
        EXPECT_EQ(Platform::ToJson(core.Get<ChatDataModel>().Data), Platform::ToJson(carried.ChatData));

        // Episode 1's saved choices and quiz score, and its backlog up to the route choice.
        const auto& saved = core.Get<PersistentDataModel>().PersistentData.At("E01").CommandPersistentData;
        EXPECT_EQ(saved.Count(), 4u);
        EXPECT_EQ(saved.At(128), R"({"score":"3"})");
        for (int choice : {630, 997, 1333})
            EXPECT_NE(saved.At(choice).find("\"choice\""), std::string::npos) << choice;
        // The route choice keeps the option picked.
        ShowChoice routeChoice;
        routeChoice.DeserializeData(saved.At(1333));
        const std::optional<Choice> picked = Platform::FromJson<Choice>(routeChoice.GetData("choice").ValueOrEmpty());
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->Content, dynamic_cast<const AddChoice&>(*reference[1331 + picks[2]]).ChoiceText);
        EXPECT_EQ(picked->VariableValue, withVadek ? "true" : "false");
        const auto& backlog = core.Get<HistoryModel>().HistoryList;
        ASSERT_FALSE(backlog.empty());
        EXPECT_EQ(backlog.size(), 500u) << "the backlog keeps its newest 500 entries";
        EXPECT_EQ(backlog.back()->ScriptName, "E01");
        int routeEntries = 0;
        for (const auto& entry : backlog)
            if (entry->IsChioce && entry->TargetIndex == 1333) {
                ++routeEntries;
                EXPECT_EQ(entry->Content, ">" + picked->Content.Value());
            }
        EXPECT_EQ(routeEntries, 1);

        // The next frame plays the opening and stops at the route's first line.
        engine.Frame();
        ASSERT_GT(engine.Log.Entries.size(), chainedAt);
        EXPECT_EQ(engine.Log.Entries[chainedAt], "exec stage 0");
        EXPECT_EQ(engine.State().CommandIndex, withVadek ? 304 : 15);
        EXPECT_EQ(core.Get<ScriptModel>().Name, "E02");
    }
}

}  // namespace
}  // namespace Oskelt
