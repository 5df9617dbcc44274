// Games saved through the save slots (the real files, in a temporary data folder) at the
// episodes' persistent commands and just after them, and at a phone waiting to be closed, load to
// the same position and state: a quiz saved at is asked again from its first question and scores
// once; one saved after is not asked again and keeps its points; a choice list saved at is shown
// again; one saved after is replayed with the option picked; a phone saved at its close button
// loads closed, the story going on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Managers/Static/ArchiveManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "platform/Json/Json.h"
#include "tests/game/VNScripts/CommandListQueries.h"
#include "tests/game/VNScripts/EpisodeBranches.h"
#include "tests/game/VNScripts/Playthrough.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

enum class Asks { Quiz, Choice, Phone };

// A place to save at: the command, what it asks of the player, and whether the game is saved
// while it asks (at) or once it was answered (after).
struct SavePoint {
    ScriptIndex Command;
    Asks What;
    bool After;
};

// What the game shows at a save point, read from the live scene.
struct Shown {
    ScriptIndex Position;
    bool QuizOpen = false;
    bool ChoiceShown = false;
    bool PhoneWaits = false;
    int Score = 0;
    std::size_t Messages = 0;
    bool WithVadek = false;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.Position.Script << " " << shown.Position.Index << (shown.QuizOpen ? " quiz" : "") << (shown.ChoiceShown ? " choice" : "")
         << (shown.PhoneWaits ? " phone" : "") << " score " << shown.Score << " messages " << shown.Messages
         << (shown.WithVadek ? " withvadek" : "");
}

Shown ShownBy(Playthrough& play)
{
    Shown shown;
    shown.Position = play.Position();
    const Platform::GameObject* quiz = GameplayTest::FindObject("GameplayCanvas/ExercisePanel");
    shown.QuizOpen = quiz != nullptr && quiz->ActiveSelf() && !ExerciseManager::Instance()->RuntimeData().empty() &&
                     ExerciseManager::Instance()->RuntimeData().front().Answer < 0;
    shown.ChoiceShown = Playthrough::IsChoiceShown();
    shown.PhoneWaits = Playthrough::IsPhoneWaiting();
    shown.Score = play.Engine().Get<KnowledgeScoreModel>().Score;
    for (const auto& [id, chat] : play.Engine().Get<ChatDataModel>().Data)
        shown.Messages += chat->Messages.size();
    shown.WithVadek = play.Engine().Get<VariableManager>().GetVariable<bool>("withvadek", false);
    return shown;
}

std::string Describe(const SavePoint& point)
{
    const char* what[] = {"quiz", "choice", "phone"};
    return std::string(point.After ? "after " : "at ") + what[static_cast<int>(point.What)] + " " + point.Command.Script + " " +
           std::to_string(point.Command.Index);
}

TEST(EpisodeSaveLoadTest, GamesSavedAtAndAfterWhatThePlayerIsAskedLoadToTheSameState)
{
    const CommandList one = Episode01().GetCommands();
    const int firstPhone = IndicesOf<ClosePhone>(one).front();
    std::vector<SavePoint> points;
    for (bool after : {false, true}) {
        points.push_back({{"E01", 128}, Asks::Quiz, after});
        points.push_back({{"E01", firstPhone}, Asks::Phone, after});
        for (int choice : {630, 997, 1333})
            points.push_back({{"E01", choice}, Asks::Choice, after});
        points.push_back({{"E02", 721}, Asks::Choice, after});
        points.push_back({{"E02", 1206}, Asks::Quiz, after});
    }
    std::stable_sort(points.begin(), points.end(), [](const SavePoint& a, const SavePoint& b) {
        return a.Command.Script != b.Command.Script ? a.Command.Script < b.Command.Script : a.Command.Index < b.Command.Index;
    });

    // One play through both episodes, saving into a slot at each point.
    Playthrough play;
    play.Picks = {1, 0, 0, 1};  // withvadek true: route B of Episode 2
    play.NewGame("E01");
    std::vector<Shown> saved;
    std::vector<std::string> savedJson;
    for (std::size_t slot = 0; slot < points.size(); ++slot) {
        const SavePoint& point = points[slot];
        SCOPED_TRACE(Describe(point));
        // After: at the first line past the command, where the story waits for a click.
        if (point.After)
            ASSERT_TRUE(play.PlayUntil([&] {
                return (play.ScriptName() != point.Command.Script || play.State().CommandIndex > point.Command.Index) &&
                       dynamic_cast<const Say*>(play.Current()) != nullptr;
            }));
        else
            ASSERT_TRUE(play.PlayTo(point.Command.Script, point.Command.Index));
        saved.push_back(ShownBy(play));
        const Archive archive = play.GetArchive();
        savedJson.push_back(Platform::ToJson(archive));
        ArchiveManager::SaveArchive(archive, nullptr, static_cast<int>(slot));
    }
    ASSERT_TRUE(play.PlayToEnd());
    EXPECT_EQ(play.Errors(), std::vector<std::string>{});

    // What each point shows when it was saved.
    for (std::size_t slot = 0; slot < points.size(); ++slot) {
        const SavePoint& point = points[slot];
        SCOPED_TRACE(Describe(point));
        const Shown& shown = saved[slot];
        EXPECT_EQ(shown.QuizOpen, point.What == Asks::Quiz && !point.After);
        EXPECT_EQ(shown.ChoiceShown, point.What == Asks::Choice && !point.After);
        EXPECT_EQ(shown.PhoneWaits, point.What == Asks::Phone && !point.After);
    }

    // Each slot loaded as from the title's load menu (the gameplay scene anew) shows the same again
    // once its panels have faded in or out, save a phone waiting at its close button: the replay
    // closes it, and the story goes on to the next line.
    ArchiveManager::Reset();
    for (std::size_t slot = 0; slot < points.size(); ++slot) {
        const SavePoint& point = points[slot];
        SCOPED_TRACE(Describe(point));
        const Archive archive = ArchiveManager::LoadArchive(static_cast<int>(slot));
        EXPECT_EQ(Platform::ToJson(archive), savedJson[slot]);
        play.LoadGame(archive);
        play.Idle(1);
        Shown expected = saved[slot];
        if (point.What == Asks::Phone && !point.After) {
            expected.PhoneWaits = false;
            expected.Position.Index = point.Command.Index + 1;
        } else {
            EXPECT_EQ(Platform::ToJson(play.GetArchive()), savedJson[slot]);
        }
        EXPECT_EQ(ShownBy(play), expected);
    }

    // A quiz loaded at scores once; a route choice loaded after it goes on with the option picked.
    play.LoadGame(ArchiveManager::LoadArchive(0));
    ASSERT_EQ(points[0].Command, (ScriptIndex{"E01", 128}));
    ASSERT_TRUE(play.PlayUntil([&] { return play.State().CommandIndex > 128; }));
    EXPECT_EQ(play.Engine().Get<KnowledgeScoreModel>().Score, FullMarks(one, 128));
    const auto route = std::find_if(points.begin(), points.end(), [](const SavePoint& p) {
        return p.After && p.Command == ScriptIndex{"E01", 1333};
    });
    play.LoadGame(ArchiveManager::LoadArchive(static_cast<int>(route - points.begin())));
    play.Stops.clear();
    ASSERT_TRUE(play.PlayUntil([&] { return play.State().CommandIndex > 1440; }));
    const Branches routeBranches = Episode01Branches()[2];
    ExpectLinesShown(play, "E01", one, Range(play.Stops.begin()->Index, 1403), routeBranches.Second);
    EXPECT_EQ(play.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Oskelt
