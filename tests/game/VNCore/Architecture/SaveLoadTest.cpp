// Save and load by replay: an archive taken anywhere in a story loads into a fresh engine in the
// same state (a determinism test with a golden hash), archives are snapshots, and a load that
// cannot succeed leaves the running game untouched.

#include <gtest/gtest.h>

#include "game/Managers/GameServices.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/VNCore/Architecture/ArchiveLoad.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Json/Json.h"
#include "platform/Render/Texture2D.h"
#include "tests/game/Managers/ServicesTestSupport.h"
#include "tests/game/Fakes/EngineDigest.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

using namespace Oskelt;
using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

// The value is given as text whatever the type, so an Int is passed as "1" and a Bool as "True".
std::shared_ptr<SetVariable> Set(const char* name, VariableType type, const char* value)
{
    auto command = Make<SetVariable>();
    command->VarName = name;
    command->Type = type;
    command->Value = value;
    return command;
}

// Leaves the target fields at their defaults. A caller with a SetVariable option fills in
// TargetVariable, VariableType and VariableValue, one with a JumpToIndex option fills in
// TargetIndex.
Choice Option(const char* content, ChoiceOption option)
{
    Choice choice;
    choice.Content = content;
    choice.Option = option;
    return choice;
}

// Episode one: a variable, a line, a chat, a choice (set a variable or jump), a quiz, a
// condition on the choice, then on to episode two.
CommandList EpisodeOne(EngineHarness& h)
{
    Choice left = Option("Left", ChoiceOption::SetVariable);
    left.TargetVariable = "route";
    left.VariableType = VariableType::Bool;
    left.VariableValue = "True";
    Choice right = Option("Right", ChoiceOption::JumpToIndex);
    // Index 8 is the "after" line, so Right passes over the left branch and its quiz. A command
    // inserted before it shifts this number, and with it the stops in PlayEpisodeOneTo and the
    // indexes the tests expect.
    right.TargetIndex = 8;
    auto condition = Make<If>();
    condition->Condition = "route";
    auto next = Make<NextScript>();
    next->ScriptName = "E2";
    return CommandList{
        Set("a", VariableType::Int, "1"),              // 0
        Make<LineCommand>(h.Log, "hello"),             // 1
        Make<ChatCommand>("c1", "Group", "hi"),        // 2
        Make<AddOption>(left),                         // 3
        Make<AddOption>(right),                        // 4
        Make<ChoiceCommand>(),                         // 5
        Make<LineCommand>(h.Log, "left branch"),       // 6
        Make<QuizCommand>(),                           // 7
        Make<LineCommand>(h.Log, "after"),             // 8
        condition,                                     // 9
        Make<LineCommand>(h.Log, "route line"),        // 10
        Make<Else>(),                                  // 11
        Make<LineCommand>(h.Log, "other line"),        // 12
        Make<EndIf>(),                                 // 13
        next,                                          // 14
    };
}

// Entered through the NextScript command at the end of episode one. The engine then already
// carries variables, a chat and a score, so a load into this script has to bring those back as
// well as replay its own commands.
CommandList EpisodeTwo(EngineHarness& h)
{
    Choice again = Option("Again", ChoiceOption::SetVariable);
    again.TargetVariable = "b";
    again.VariableType = VariableType::String;
    again.VariableValue = "y";
    auto background = Make<BackgroundCommand>(h.Log, "pan");
    // Being async, the command does not hold the script: the click that leaves index 6 runs 7 and
    // goes on to 8 in the same frame. An archive taken at 8 therefore has a background command
    // before its target.
    background->IsAsync = true;
    background->Duration = 5;
    return CommandList{
        Make<LineCommand>(h.Log, "two-0"),             // 0
        Make<ChatCommand>("c2", "Private", "yo"),      // 1
        Set("b", VariableType::String, "x"),           // 2
        Make<AddOption>(again),                        // 3
        Make<ChoiceCommand>(),                         // 4
        Make<QuizCommand>(),                           // 5
        Make<LineCommand>(h.Log, "two-6"),             // 6
        background,                                    // 7
        Make<LineCommand>(h.Log, "two-8"),             // 8
        Make<LineCommand>(h.Log, "end"),               // 9
    };
}

// Registers builders, not command lists. The commands write to the log of the harness they are
// built with, so each engine needs its own call, and needs it before a load, because an archive
// only names its script.
void AddEpisodes(EngineHarness& h)
{
    h.AddScript("E1", EpisodeOne);
    h.AddScript("E2", EpisodeTwo);
    h.AddScript("Short", [](EngineHarness& h) {
        // This choice has no AddOption before it. It serves tests that need a held choice or a
        // short script, not a real pick.
        return CommandList{Make<LineCommand>(h.Log, "s0"), Make<ChoiceCommand>(), Make<LineCommand>(h.Log, "s2")};
    });
}

// Valid only while the script stands on a quiz. On another command the reference cast throws
// std::bad_cast, and at index -1 the cast to size_t gives a huge number that at() refuses, so a
// walkthrough out of step fails here.
QuizCommand& CurrentQuiz(EngineHarness& h)
{
    return dynamic_cast<QuizCommand&>(*h.Player().GetCommandList().at(static_cast<std::size_t>(h.State().CommandIndex)));
}

// Plays episode one from the start to `stop` (an index in episode one, or past it into episode two).
void PlayEpisodeOneTo(EngineHarness& h, int stop)
{
    h.Start("E1");
    h.Frame();                      // 0, 1 waits
    // The walkthrough can stand only at 1, 6 and 10 of episode one and at 8 of episode two. Other
    // values run on to the next of these: 3 plays to 6, 7 plays to 10, and 11 or 100 plays to the
    // end.
    if (stop <= 1)
        return;
    h.ClickFrame();                 // 2..5: the choice holds
    h.ChoiceUI.Pick(0);             // Left: route = True
    h.Frame();                      // 6 waits
    if (stop <= 6)
        return;
    h.ClickFrame();                 // 7: the quiz holds
    // Scores 3 here and 4 in episode two. The values differ so that the score carried over (3) and
    // the final total (7) can be told apart.
    CurrentQuiz(h).Finish(3);
    h.Frame();                      // 8 waits
    h.ClickFrame();                 // 9 true, 10 waits
    if (stop <= 10)
        return;
    h.ClickFrame();                 // 11 skips to 13, 14 goes on to E2
    h.Frame();                      // E2: 0 waits
    h.ClickFrame();                 // 1..4: the choice holds
    h.ChoiceUI.Pick(0);
    h.Frame();                      // 5: the quiz holds
    CurrentQuiz(h).Finish(4);
    h.Frame();                      // 6 waits
    h.ClickFrame();                 // 7 in the background, 8 waits
}

}  // namespace

// The archive stands at index 8 of episode two. The fresh engine never plays episode one: what
// came from there must arrive through the archive's carried data, and the rest through the replay
// of episode two.
TEST(SaveAndLoad, AnArchiveLoadsIntoAFreshEngineInTheSameState)
{
    EngineHarness played;
    AddEpisodes(played);
    PlayEpisodeOneTo(played, 100);
    // If the walkthrough ended elsewhere, the comparisons below would cover a different point of
    // the story, so the test stops here instead.
    ASSERT_EQ(played.Core->Get<ScriptModel>().Name, "E2");
    ASSERT_EQ(played.State().CommandIndex, 8);
    const Archive archive = played.Core->GetArchive();
    // Taken right after the archive and before any further play, so that both describe the same
    // moment.
    const std::string playedState = EngineStateText(*played.Core);

    EngineHarness loaded;
    AddEpisodes(loaded);
    loaded.Core->LoadFromArchive(&archive);
    // Comparing the two texts finds a difference between played and loaded, but not a change that
    // alters both alike. The fixed hash below covers that case.
    EXPECT_EQ(EngineStateText(*loaded.Core), playedState);
    // The golden hash of this story at this point: a change here is a change to what a saved
    // game restores (or to the records' JSON form) and must be deliberate.
    EXPECT_EQ(EngineDigest(*loaded.Core), 0x11451a869df4ea3cull) << playedState;

    EXPECT_TRUE(loaded.Log.WithPrefix("ChoiceUI.ShowChoices").size() == 1)
        << "the replayed choice shows its list once and applies the saved pick";
    // Both play on alike.
    for (EngineHarness* h : {&played, &loaded}) {
        // Both engines get the same frames and the same click, so the comparison after the loop
        // also covers state that only matters once play goes on, such as the background command
        // started at index 7.
        h->Frame(6);
        h->ClickFrame();
    }
    EXPECT_EQ(EngineStateText(*loaded.Core), EngineStateText(*played.Core));
}

namespace {

// The quotes keep three cases apart: null prints as <null>, an empty text as "" and a text that
// happens to read <null> as "<null>".
std::string Text(const Platform::NullableString& value)
{
    return value.IsNull() ? "<null>" : "\"" + value.Value() + "\"";
}

// Every saved field of an archive, written out by hand rather than through the JSON form: a field
// that the JSON form loses shows here as a difference between what was played and what was read.
std::string DescribeByHand(const Archive& archive)
{
    // A field added to the saved data must be added here too, or its loss on disk goes unnoticed.
    // Dictionaries are written in the order they are walked, so entries that come back in another
    // order also show as a difference.
    std::string text = "ScriptName " + Text(archive.ScriptName) + "\nTargetIndex " + std::to_string(archive.TargetIndex) + "\n";
    // Entries, and the chats and messages further down, are dereferenced without a check, so this
    // may only be given archives that hold no null among them.
    for (const auto& entry : archive.HistoryList)
        text += "History " + Text(entry->ScriptName) + " " + std::to_string(entry->TargetIndex) + " " +
                std::to_string(entry->IsChioce) + " " + Text(entry->Name) + " " + Text(entry->Content) + " " +
                Text(entry->VoiceKey) + "\n";
    for (const auto& [script, data] : archive.PersistentData)
        for (const auto& [index, value] : data.CommandPersistentData)
            text += "Persistent " + script + " " + std::to_string(index) + " " + value + "\n";
    for (const auto& [script, carried] : archive.PerScriptData) {
        text += "PerScript " + script + " score " + std::to_string(carried.KnowledgeScore) + "\n";
        for (const auto& [id, chat] : carried.ChatData) {
            text += " Chat " + id + " " + Text(chat->ID) + " " + Text(chat->Name) + "\n";
            for (const auto& message : chat->Messages)
                text += "  Message " + std::to_string(message->IsSendMyself) + " " + Text(message->Name) + " " +
                        Text(message->Title) + " " + Text(message->AvatarFileName) + " " + Text(message->Content) +
                        " " + std::to_string(message->IsRead) + "\n";
        }
        for (const auto& [name, variable] : carried.VariableData)
            text += " Variable " + name + " " + std::to_string(static_cast<int>(variable.Type)) + " " +
                    Text(variable.Value) + "\n";
    }
    return text;
}

// The same saved game with null in every place a reader must take as a default or as empty: a
// zero, a false, an empty list, an empty record or dictionary (texts stay: null and "" differ).
void NullEveryDefault(Platform::Json& node)
{
    // Elements of a list are entered but never replaced themselves. A null element is not a
    // default: a null backlog entry, for one, makes the load fail.
    if (node.is_array()) {
        for (auto& element : node)
            NullEveryDefault(element);
        return;
    }
    if (!node.is_object())
        return;
    for (auto& [name, value] : node.items()) {
        // Emptiness is tested before going down, so a record whose fields all turn null stays a
        // record. For example {"TargetIndex":0,"Name":"","IsChioce":false} becomes
        // {"TargetIndex":null,"Name":"","IsChioce":null}.
        const bool isDefault = (value.is_number() && value == 0) || (value.is_boolean() && !value.get<bool>()) ||
                               ((value.is_array() || value.is_object()) && value.empty());
        if (isDefault)
            value = nullptr;
        else
            NullEveryDefault(value);
    }
}

}  // namespace

// The same story saved into a real slot on disk (the game as JSON beside its thumbnail), read back
// from the file into a fresh engine: the same state and golden hash as the game that was played,
// also when the file holds null wherever a default may stand.
TEST(SaveAndLoad, AGameSavedToDiskLoadsIntoAFreshEngineInTheSameState)
{
    // Declared first and so destroyed last: the folder object outlives the engines and the later
    // resets that use its Root.
    ServicesTest::TempDataFolder folder;
    EngineHarness played;
    AddEpisodes(played);
    PlayEpisodeOneTo(played, 100);
    const Archive archive = played.Core->GetArchive();
    Platform::Texture2D thumbnail(16, 9);
    ArchiveManager::SaveArchive(archive, &thumbnail, 3);
    const fs::path slot = DataManager::PathDatabase::GetArchivePath(3);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the three
    // characters from position 1.
    EXPECT_EQ(ServicesTest::ReadFile(slot / "Screenshot.png").substr(1, 3), "PNG");

    ResetGameServices(folder.Root);  // a new start: nothing of the save is left in memory
    const Archive read = ArchiveManager::LoadArchive(3);
    // Compares the archive as read, before an engine touches it, so a field lost in the file is
    // told apart from one lost in the replay.
    EXPECT_EQ(DescribeByHand(read), DescribeByHand(archive));
    EngineHarness loaded;
    AddEpisodes(loaded);
    loaded.Core->LoadFromArchive(&read);
    // The played engine has only been asked for its archive since the walkthrough, so its live
    // state is still the one that was saved.
    EXPECT_EQ(EngineStateText(*loaded.Core), EngineStateText(*played.Core));
    EXPECT_EQ(EngineDigest(*loaded.Core), 0x11451a869df4ea3cull);

    Platform::Json twin = Platform::ParseJson(ServicesTest::ReadFile(slot / "Archive.json"));
    NullEveryDefault(twin);
    const std::string twinText = Platform::DumpJson(twin);
    // Makes sure the edited file really holds nulls, as the test would otherwise prove nothing.
    // The zero index comes from the backlog entry of "two-0", which stands at index 0. The search
    // relies on DumpJson writing no space after the colon.
    ASSERT_NE(twinText.find("\"TargetIndex\":null"), std::string::npos) << twinText;
    ASSERT_NE(twinText.find("\"IsChioce\":null"), std::string::npos);
    ServicesTest::WriteFile(slot / "Archive.json", twinText);
    // Reset again, so that the edited file is read and not something kept from the first load.
    ResetGameServices(folder.Root);
    const Archive readTwin = ArchiveManager::LoadArchive(3);
    // Compared with the archive of the played game, not with the edited file: each null must have
    // come back as 0, false or empty.
    EXPECT_EQ(DescribeByHand(readTwin), DescribeByHand(archive));
    EngineHarness loadedTwin;
    AddEpisodes(loadedTwin);
    loadedTwin.Core->LoadFromArchive(&readTwin);
    EXPECT_EQ(EngineDigest(*loadedTwin.Core), 0x11451a869df4ea3cull);
}

// The target command itself is run and left waiting, as if the player had just reached it, while
// the commands before it leave no new backlog entries.
TEST(SaveAndLoad, ReplayRunsSilentlyUpToTheTargetAndStandsThere)
{
    EngineHarness h;
    AddEpisodes(h);
    PlayEpisodeOneTo(h, 10);
    const Archive archive = h.Core->GetArchive();
    ASSERT_EQ(archive.TargetIndex, 10);
    const std::size_t backlog = archive.HistoryList.size();

    EngineHarness fresh;
    AddEpisodes(fresh);
    fresh.Core->LoadFromArchive(&archive);
    EXPECT_EQ(fresh.Core->Get<HistoryModel>().HistoryList.size(), backlog) << "the replay adds no backlog entries";
    EXPECT_EQ(fresh.State().CommandIndex, 10);
    EXPECT_TRUE(fresh.State().IsWaitInput);
    // Nobody calls Finish on the fresh engine's quiz at index 7. Its 3 points can only come from
    // the saved data of that command.
    EXPECT_EQ(fresh.Core->Get<KnowledgeScoreModel>().Score, 3) << "the quiz before the target adds its saved score";
    EXPECT_EQ(fresh.Core->Get<VariableManager>().GetVariable<bool>("route", false), true);
    EXPECT_EQ(fresh.Log.Count("exec route line"), 1);
    EXPECT_EQ(fresh.Log.Count("exec other line"), 0);
    // One click leaves index 10, skips from the Else to the EndIf and runs NextScript, which shows
    // that the loaded game takes input like a played one.
    fresh.ClickFrame();
    EXPECT_EQ(fresh.Core->Get<ScriptModel>().Name, "E2");
}

// The archive must be independent in both directions: play after the save does not change it, and
// neither does loading from it and playing on.
TEST(SaveAndLoad, AQuickSaveLoadsTheSameAgainAndAgain)
{
    EngineHarness h;
    AddEpisodes(h);
    PlayEpisodeOneTo(h, 1);
    const Archive quick = h.Core->GetArchive();
    const std::string saved = EngineStateText(*h.Core);

    h.ClickFrame();
    h.ChoiceUI.Pick(1);  // Right: jump to 8
    h.Frame();
    h.ClickFrame();
    EXPECT_NE(EngineStateText(*h.Core), saved);
    EXPECT_EQ(quick.HistoryList.size(), 1u) << "play after the save does not show in the archive";

    // Each round plays on after its load. If the engine shared lists or entries with the archive,
    // the first round's play would change them and the second load would give another state.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.Core->LoadFromArchive(&quick);
        EXPECT_EQ(EngineStateText(*h.Core), saved);
        h.ClickFrame();
        h.ChoiceUI.Pick(0);
        h.Frame();
    }
}

// A load has to check the script, the saved command data, the backlog and the chats before it
// resets anything, since the running game cannot be rebuilt once it has been cleared.
TEST(SaveAndLoad, AFailedLoadLeavesTheRunningGameAsItWas)
{
    EngineHarness h;
    AddEpisodes(h);
    PlayEpisodeOneTo(h, 6);
    const Archive good = h.Core->GetArchive();
    h.AddScript("Holey", [](EngineHarness& h) { return CommandList{Make<LineCommand>(h.Log, "h0"), nullptr}; });

    // Message is the part of the error text that must appear, and Name labels the case in a
    // failure report.
    struct Case {
        const char* Name;
        std::function<void(Archive&)> Damage;
        std::string Message;
    };
    // The numbers follow from the archive at index 6. Command 5 is the choice, whose pick is
    // saved. The backlog holds hello, >Left and left branch at 0 to 2, so a null pushed onto it is
    // entry 3. Holey has its null command at index 1.
    const std::vector<Case> cases = {
        {"unknown script", [](Archive& a) { a.ScriptName = "Missing"; }, "Script not found: Missing"},
        {"damaged command data",
         [](Archive& a) { a.PersistentData.At("E1").CommandPersistentData.Set(5, "{\"choice\":"); },
         "Damaged archive: saved data of command 5"},
        {"command data of the wrong shape",
         [](Archive& a) { a.PersistentData.At("E1").CommandPersistentData.Set(5, "[1]"); },
         "Damaged archive: saved data of command 5"},
        {"null backlog entry", [](Archive& a) { a.HistoryList.push_back(nullptr); }, "Damaged archive: backlog entry 3 is null"},
        {"null chat",
         [](Archive& a) { a.PerScriptData["E1"].ChatData.Set("c", nullptr); },
         "Damaged archive: script E1 chat c is null"},
        {"script with a null command", [](Archive& a) { a.ScriptName = "Holey"; }, "Script Holey has no command at index 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case damages its own copy, which must be deep enough that one case's damage does
        // not reach the next.
        Archive bad = good.Clone();
        c.Damage(bad);
        const std::string before = EngineStateText(*h.Core);
        // Cleared for each case, so that the reset entry looked for below can only come from this
        // load.
        h.Log.Clear();
        try {
            h.Core->LoadFromArchive(&bad);
            ADD_FAILURE() << "the load should fail";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
        EXPECT_FALSE(h.Log.Contains("Host.SetDialogBox false")) << "nothing was reset";
        EXPECT_EQ(EngineStateText(*h.Core), before);
    }
    // The engine must also still work, not just look the same: the click goes from the line at 6
    // to the quiz at 7.
    h.ClickFrame();
    EXPECT_EQ(h.State().CommandIndex, 7) << "the game plays on";
}

// Here the archive itself passes the checks and the failure comes from a command during the
// replay. The engine has then already changed to the new script, so the load does not bring the
// old game back but leaves the new one playable.
TEST(SaveAndLoad, AReplayedCommandThatFailsStopsTheLoadWithItsError)
{
    EngineHarness h;
    h.AddScript("Broken", [](EngineHarness& h) {
        auto boom = Make<ProbeCommand>(h.Log, "boom");
        boom->WaitDuration = 2;  // the wait is set before the failure
        boom->OnExecute = [](ProbeCommand&) { throw std::runtime_error("broken"); };
        return CommandList{Make<LineCommand>(h.Log, "b0"), boom, Make<LineCommand>(h.Log, "b2")};
    });
    Archive archive;
    archive.ScriptName = "Broken";
    archive.TargetIndex = 2;
    EXPECT_THROW(h.Core->LoadFromArchive(&archive), std::runtime_error);
    EXPECT_FALSE(h.Log.Contains("exec b2")) << "the replay stops at the failure";
    // The loading flag and the wait set by the failed command must be cleared on the way out of
    // the exception too. With the flag left on, later lines would be treated as a replay and miss
    // their backlog entries.
    EXPECT_FALSE(h.State().IsLoading) << "play after a failed load is not a replay";
    EXPECT_FALSE(h.State().IsWait);
    // Play goes on behind the failed command at index 1. The single backlog entry is that of b2,
    // because b0 was run by the replay.
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec b2"));
    EXPECT_EQ(h.Core->Get<HistoryModel>().HistoryList.size(), 1u) << "the line after it is played, not replayed";
}

// The choice list may still be open and hold its callback after a load has replaced the script.
// Calling it then must neither reach the old command nor act on the new script.
TEST(SaveAndLoad, AChoiceListLeftOpenByAReplacedScriptPicksNothing)
{
    EngineHarness h;
    AddEpisodes(h);
    h.Start("Short");
    h.Frame();
    h.ClickFrame();  // the choice holds
    ASSERT_FALSE(h.State().CanContinue);
    // Copied before the load, as a list on screen would keep it. The command is watched through a
    // weak pointer, so the test itself does not keep it alive.
    auto stale = h.ChoiceUI.Callback;
    std::weak_ptr<CommandBase> choice = h.Player().GetCommandList().at(1);

    Archive archive;
    archive.ScriptName = "Short";
    archive.TargetIndex = 0;
    // Loading the same script name builds a new command list. The new script also has a choice at
    // index 1, but it is another object and the old pick must not reach it.
    h.Core->LoadFromArchive(&archive);
    // Also shows that the copied callback does not own the command: if it did, the command would
    // still exist here.
    ASSERT_TRUE(choice.expired()) << "the replaced script's commands are gone";
    h.Log.Clear();
    stale(Option("Late", ChoiceOption::SetVariable));
    EXPECT_TRUE(h.Log.Entries.empty());
    EXPECT_TRUE(h.Core->Get<HistoryModel>().HistoryList.empty());
}

TEST(SaveAndLoad, ScriptNamesThatCouldLeaveTheScriptFolderAreRefused)
{
    // The last name is built with its length, because a plain literal would end at the zero
    // character and become the valid name E1.
    const std::vector<Platform::NullableString> refused = {
        nullptr, "", "../E1", "Script/E1", "a\\b", "/etc/passwd", "..", ".", std::string("E1\0x", 4),
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name.ValueOr("<null>"));
        EXPECT_THROW(CheckScriptName(name), Platform::UnsafePathError);
    }
    EXPECT_NO_THROW(CheckScriptName("E01"));
    EXPECT_NO_THROW(CheckScriptName("第一章"));

    EngineHarness h;
    AddEpisodes(h);
    bool fetched = false;
    // A script is registered under the refused name on purpose. The load then cannot fail because
    // the script is not found, only because of the name check.
    h.AddScript("../E1", [&](EngineHarness& h) {
        fetched = true;
        return EpisodeOne(h);
    });
    Archive archive;
    archive.ScriptName = "../E1";
    EXPECT_THROW(h.Core->LoadFromArchive(&archive), Platform::UnsafePathError);
    EXPECT_FALSE(fetched) << "the name is refused before it reaches the script registry";
}

// Targets at both ends are accepted, not treated as damage: -1 means before the first command, and
// a target past the end means the story is finished.
TEST(SaveAndLoad, TargetsOutsideTheScript)
{
    EngineHarness h;
    AddEpisodes(h);
    Archive archive;
    archive.ScriptName = "Short";
    archive.TargetIndex = -1;
    h.Core->LoadFromArchive(&archive);
    EXPECT_EQ(h.State().CommandIndex, -1) << "-1 replays nothing";
    EXPECT_TRUE(h.Log.WithPrefix("exec").empty());
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec s0"));

    // The replay also passes the choice at index 1, though no pick is saved for it: a choice
    // before the target does not hold the load. The final index 3 equals the number of commands.
    archive.TargetIndex = 40;
    archive.PersistentData["Short"].CommandPersistentData.Set(77, "{\"x\":\"y\"}");  // beyond the script: ignored
    h.Log.Clear();
    h.Core->LoadFromArchive(&archive);
    EXPECT_TRUE(h.State().IsFinished) << "a target beyond the last command replays the whole script";
    EXPECT_EQ(h.State().CommandIndex, 3);
    EXPECT_EQ(h.Log.Count("exit s2"), 1) << "the last command is ended and exited once";
    EXPECT_EQ(h.Log.Count("end s2"), 1);
}

TEST(SaveAndLoad, JumpingBackFromTheBacklog)
{
    EngineHarness h;
    AddEpisodes(h);
    PlayEpisodeOneTo(h, 100);
    // A copy of the list, since every load below changes the live one. The entries are shared
    // pointers, so they stay the same objects and can be compared by identity.
    const auto backlog = h.Core->Get<HistoryModel>().HistoryList;
    // hello, >Left, left branch, after, route line, two-0, >Again, two-6, two-8
    ASSERT_EQ(backlog.size(), 9u);

    // A line of the previous script: that script loads and replays to the line, which stays last.
    h.Core->LoadFromHistory(backlog[2]);
    // Entry 2 is "left branch" at index 6 of E1. The backlog is cut behind it, leaving hello,
    // >Left and left branch, and the score is 0 because the quiz at 7 lies after the target.
    EXPECT_EQ(h.Core->Get<ScriptModel>().Name, "E1");
    EXPECT_EQ(h.State().CommandIndex, 6);
    auto now = h.Core->Get<HistoryModel>().HistoryList;
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now.back(), backlog[2]) << "the entry itself, not a copy";
    EXPECT_EQ(h.Core->Get<KnowledgeScoreModel>().Score, 0) << "nothing was carried into the first script";

    // A choice: its own entry goes, the list is shown again and waits for a new pick.
    h.Log.Clear();
    // Entry 1 is the pick made at index 5. Commands before a target replay with their saved data,
    // but the target choice must not apply its old pick, or the player could not choose again.
    // Only hello stays in the backlog.
    h.Core->LoadFromHistory(backlog[1]);
    EXPECT_EQ(h.State().CommandIndex, 5);
    EXPECT_EQ(h.Core->Get<HistoryModel>().HistoryList.size(), 1u);
    EXPECT_TRUE(h.Log.Contains("ChoiceUI.ShowChoices 2"));
    EXPECT_FALSE(h.State().CanContinue);

    // An entry is accepted only if it belongs to the live backlog. This one was never part of it.
    auto stranger = std::make_shared<History>();
    EXPECT_THROW(h.Core->LoadFromHistory(stranger), std::invalid_argument);
}

// What NextScript stores under the new script's name is the state at its start, which a load into
// that script builds on before replaying its commands.
TEST(SaveAndLoad, NextScriptCarriesTheStoryIntoTheNextScript)
{
    EngineHarness h;
    AddEpisodes(h);
    PlayEpisodeOneTo(h, 100);
    const auto& carried = h.Core->Get<PerScriptDataModel>().Data;
    ASSERT_TRUE(carried.ContainsKey("E2"));
    EXPECT_EQ(carried.At("E2").KnowledgeScore, 3);
    EXPECT_EQ(carried.At("E2").VariableData.At("route").Value, "True");
    EXPECT_EQ(carried.At("E2").ChatData.At("c1")->Messages.size(), 1u);
    // The live score is the 3 carried over plus the 4 from the quiz in E2. The stored value above
    // stays at 3, because a replay of E2 adds its own quiz again.
    EXPECT_EQ(h.Core->Get<KnowledgeScoreModel>().Score, 7);
    EXPECT_NE(carried.At("E2").ChatData.At("c1"), h.Core->Get<ChatDataModel>().Data.At("c1"))
        << "carried chats are copies, not the live ones";
    // The saved picks and scores of the earlier script are kept after leaving it, so that a jump
    // back to one of its lines can replay the commands before that line.
    EXPECT_TRUE(h.Core->Get<PersistentDataModel>().PersistentData.ContainsKey("E1"));
}
