// The shape of Episode 2's command list: every position binds voices, read-line records and saved
// games, so the counts by route, the branch, the persistent commands, the question choice, the
// speakers, the pose tags, the eases, the wait tokens and the untouched defaults are pinned here,
// and every character, pose and speaker the list names must exist.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/Managers/Static/CharacterManager.h"
#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Camera/Eyelid.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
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
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Output/ModifyOutput.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/OpenChat.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/ShowEpisodeCover.h"
#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNScripts/Episode02.h"
#include "tests/game/VNScripts/CommandListQueries.h"
#include "tests/game/VNScripts/EpisodeListTest.h"
#include "tests/game/VNScripts/FreshCommandLists.h"
#include "tests/game/VNScripts/PoseChecks.h"
#include "tests/game/VNScripts/PoseTags.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

// The rows of the class table add up to this number, and the fresh-list test at the end uses it
// too. When a command is added or removed, change it together with the table, the bounds in
// RouteOf and the fixed positions after the change.
constexpr int c_CommandCount = 1252;

// The order of the values matters, because they are cast to array slots: 0, 1 and 2 directly in
// the speaker counts, and one higher in the class counts, where slot 0 holds the total.
enum class Route { A, B, Common };

// Route A is the then-branch of the If at 11, route B its else-branch; everything else plays on both.
Route RouteOf(int index)
{
    // Both bounds are inclusive, so this branch has 297 - 12 + 1 = 286 commands, the sum of the
    // route A column in the class table.
    if (index >= 12 && index <= 297)
        return Route::A;
    // Here 568 - 299 + 1 = 270 commands play. The gap at 298 is the Else itself.
    if (index >= 299 && index <= 568)
        return Route::B;
    // The If, Else and EndIf at 11, 298 and 569 land here as well, so the common part is 1252 -
    // 286 - 270 = 696 commands.
    return Route::Common;
}

using Episode02Test = EpisodeListTest<Episode02>;

// Sorts every command by class and route and compares the result with one table, then pins the two
// ends of the list. Moving a command across a route boundary fails here even when the totals stay
// the same.
TEST_F(Episode02Test, TheListHoldsItsClassesByRoute)
{
    // This must stop the test rather than just record a failure, since front() and back() are read
    // below and need a list that is not empty.
    ASSERT_EQ(List().size(), static_cast<std::size_t>(c_CommandCount));
    // Class: all, route A, route B, common.
    const std::map<std::string, std::array<int, 4>> expected = {
        {"Say", {582, 134, 117, 331}},           {"WaitAsyncCommand", {165, 35, 44, 86}},  {"ModifyCamera", {143, 35, 33, 75}},
        {"ModifyBackGround", {104, 23, 32, 49}}, {"ModifyCharacter", {87, 21, 22, 44}},    {"PlayBackGroundMusic", {32, 9, 5, 18}},
        {"AddCharacter", {24, 5, 7, 12}},        {"RemoveCharacter", {22, 5, 7, 10}},      {"SetSceneCamera", {15, 4, 3, 8}},
        {"ModifyImage", {11, 7, 0, 4}},          {"BlackEdge", {9, 0, 0, 9}},              {"AddMessage", {8, 0, 0, 8}},
        {"Eyelid", {4, 0, 0, 4}},                {"SetDefaultScene", {3, 0, 0, 3}},        {"AddScene", {3, 1, 0, 2}},
        {"AddOutput", {3, 1, 0, 2}},             {"SetSceneOutput", {3, 1, 0, 2}},         {"AddBackGround", {3, 0, 0, 3}},
        {"ModifyOutput", {3, 3, 0, 0}},          {"Label", {3, 0, 0, 3}},                  {"AddCamera", {2, 0, 0, 2}},
        {"AddChoice", {2, 0, 0, 2}},             {"OpenPhone", {2, 0, 0, 2}},              {"OpenChat", {2, 0, 0, 2}},
        {"ClosePhone", {2, 0, 0, 2}},            {"AddImage", {2, 0, 0, 2}},               {"ShowEpisodeCover", {1, 0, 0, 1}},
        {"If", {1, 0, 0, 1}},                    {"Else", {1, 0, 0, 1}},                   {"EndIf", {1, 0, 0, 1}},
        {"RemoveOutput", {1, 1, 0, 0}},          {"RemoveScene", {1, 1, 0, 0}},            {"ShowSundrel", {1, 0, 0, 1}},
        {"HideSundrel", {1, 0, 0, 1}},           {"ClearChoice", {1, 0, 0, 1}},            {"ShowChoice", {1, 0, 0, 1}},
        {"JumpToLabel", {1, 0, 0, 1}},           {"RemoveImage", {1, 0, 0, 1}},            {"StartExercise", {1, 0, 0, 1}},
    };
    // Filled only from what the list holds, so a class that no longer occurs has no row here and
    // differs from the table just as a new class does.
    std::map<std::string, std::array<int, 4>> counts;
    for (std::size_t i = 0; i < List().size(); ++i) {
        // The map creates a missing row with all four slots at zero, so the first command of a
        // class needs no special case.
        std::array<int, 4>& count = counts[ClassOf(*List()[i])];
        ++count[0];
        // The 1 skips the total in slot 0. The Say at 15 is on route A and raises slots 0 and 1;
        // the Say at 316 is on route B and raises slots 0 and 2.
        ++count[1 + static_cast<int>(RouteOf(static_cast<int>(i)))];
    }
    EXPECT_EQ(counts, expected);

    // The pointer form of the cast gives null for another class, so the assertion below reports a
    // wrong first command before any field is read.
    const auto* cover = dynamic_cast<const ShowEpisodeCover*>(List().front().get());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->BackGroundFilePath, "BackGround/商场/商场");
    EXPECT_EQ(cover->EpisodeNumber, "Episode 02");
    // The name and description only have to be present; their wording can change without touching
    // this test.
    EXPECT_FALSE(Platform::IsNullOrEmpty(cover->EpisodeName));
    EXPECT_FALSE(Platform::IsNullOrEmpty(cover->EpisodeDescription));
    // The episode ends on the second end picture and chains to nothing.
    const auto* last = dynamic_cast<const ModifyImage*>(List().back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->VNImageKey, "111");
    EXPECT_EQ(last->FilePath, "fin/fin_2");
    EXPECT_TRUE(IndicesOf<NextScript>(List()).empty());
}

// RouteOf has its bounds written in as numbers. The three positions pinned here are what keep
// those bounds true: if one moves, every count by route is sorted wrongly until RouteOf follows.
TEST_F(Episode02Test, OneIfElseEndIfSplitsTheRoutesOnWithvadek)
{
    EXPECT_EQ(IndicesOf<If>(List()), std::vector<int>{11});
    EXPECT_EQ(IndicesOf<Else>(List()), std::vector<int>{298});
    EXPECT_EQ(IndicesOf<EndIf>(List()), std::vector<int>{569});
    // The condition is compared as exact text, spaces included. It holds when withvadek is false,
    // which makes the then-branch route A. A reference cast throws std::bad_cast if another class
    // stands at 11, and that fails the test too.
    EXPECT_EQ(dynamic_cast<const If&>(*List()[11]).Condition, "withvadek==false");
    // Each route opens with its first music command, after the music episode 1 left playing.
    for (const int first : {13, 303}) {
        // Neither position is the first of its branch: 13 is the second command of route A and 303
        // the fifth of route B.
        const auto* music = dynamic_cast<const PlayBackGroundMusic*>(List()[first].get());
        ASSERT_NE(music, nullptr) << first;
        EXPECT_EQ(music->Path, "日常2");
    }
}

TEST_F(Episode02Test, OnlyTheQuestionChoiceAndTheQuizKeepDataWithASavedGame)
{
    // The query asks for the base class, so it finds persistent commands of whatever derived
    // class. A third one anywhere in the list fails here, even if its class is new to the episode.
    EXPECT_EQ(IndicesOf<PersistentCommandBase>(List()), (std::vector<int>{721, 1206}));
    EXPECT_EQ(IndicesOf<ShowChoice>(List()), std::vector<int>{721});
    EXPECT_EQ(dynamic_cast<const StartExercise&>(*List()[1206]).ExerciseName, "EP2文综小测");
}

// The choice is built in a fixed run of four: clear at 718, the two options at 719 and 720, show
// at 721. The labels and the jump that follow give each option its own stretch of commands.
TEST_F(Episode02Test, TheQuestionChoiceJumpsToItsTwoBranchesAndTheFirstJumpsOverTheSecond)
{
    EXPECT_EQ(IndicesOf<ClearChoice>(List()), std::vector<int>{718});
    EXPECT_EQ(IndicesOf<AddChoice>(List()), (std::vector<int>{719, 720}));
    // What one AddChoice must hold: its position in the list, the text shown and the label it
    // jumps to.
    struct Option {
        int Index;
        const char* Text;
        const char* Label;
    };
    for (const Option& option : {Option{719, "选B", "B"}, Option{720, "选C", "C"}}) {
        const auto& choice = dynamic_cast<const AddChoice&>(*List()[option.Index]);
        EXPECT_EQ(choice.ChoiceText, option.Text) << option.Index;
        EXPECT_EQ(choice.Option, ChoiceOption::JumpToLabel) << option.Index;
        EXPECT_EQ(choice.TargetLabel, option.Label) << option.Index;
        // The index and the variable fields stay at their defaults, so the label alone says where
        // the option leads.
        EXPECT_EQ(choice.TargetIndex, 0) << option.Index;
        EXPECT_TRUE(choice.TargetVariable.IsNull() && choice.VariableValue.IsNull()) << option.Index;
    }
    // emplace keeps the first position when a name repeats, so a repeated label would not show up
    // as an extra entry here. The class table covers that case by fixing the number of labels at
    // three.
    std::map<std::string, int> labels;
    for (const auto& [index, label] : All<Label>(List()))
        labels.emplace(label->LabelName.ValueOrEmpty(), index);
    // Option B runs from 722 to the jump at 733, which leads to 742 and so passes over 734 to 741.
    // Option C starts at 734 and runs on into 742 without a jump.
    EXPECT_EQ(labels, (std::map<std::string, int>{{"B", 722}, {"C", 734}, {"提问选项结束", 742}}));
    EXPECT_EQ(IndicesOf<JumpToLabel>(List()), std::vector<int>{733});
    EXPECT_EQ(dynamic_cast<const JumpToLabel&>(*List()[733]).Label, "提问选项结束");
}

// Makes two tallies in one pass: lines by speaker and route, and lines by speaker, character key
// and override. The second shows which figure stands behind a label, which matters most for the
// speaker shown as question marks.
TEST_F(Episode02Test, SpeakersHaveTheirLineCountsByRoute)
{
    // Speaker label ("–" for narration, "?" for the class teacher's personal name) by route.
    std::map<std::string, std::array<int, 3>> lines;
    // Collects every speaker label that is not in the set below. It must end with exactly one
    // entry, so a new or misspelt speaker shows up as a second name.
    std::set<std::string> teacherNames;
    const std::set<std::string> labels = {"Nerith", "Serrin", "Corvel", "Ishra",  "Orvanne", "Ysmera", "？？？", "老师",
                                          "母亲",   "同学A",  "同学B",  "同学C",  "同学",    "老师A",  "女生甲", "女生乙",
                                          "男生甲", "男生乙", "店员"};
    // Speaker, character key, override: how many lines.
    std::map<std::tuple<std::string, std::string, std::string>, int> figures;
    for (const auto& [index, say] : All<Say>(List())) {
        EXPECT_FALSE(Platform::IsNullOrEmpty(say->Content)) << index;
        // Narration has no Name and is counted under a dash, which is why the dash is let through
        // separately below instead of being in the set of labels.
        std::string name = say->Name.HasValue() ? say->Name.Value() : "–";
        if (!labels.contains(name) && name != "–") {
            teacherNames.insert(name);
            name = "?";
        }
        // The route is used directly as the slot, with no shift, because these rows have no total
        // in front.
        ++lines[name][static_cast<int>(RouteOf(index))];
        // Lines with neither a key nor an override are left out of this tally. Nerith's 150 lines
        // are all of that kind, so no row below names Nerith.
        if (say->VNCharacterKey.HasValue() || say->OverrideCharacterID.HasValue())
            ++figures[{name, say->VNCharacterKey.ValueOrEmpty(), say->OverrideCharacterID.ValueOrEmpty()}];
    }
    const std::map<std::string, std::array<int, 3>> expected = {
        {"–", {44, 50, 136}},  {"Nerith", {43, 32, 75}}, {"Serrin", {42, 0, 21}}, {"Corvel", {0, 35, 6}}, {"？？？", {0, 0, 43}},
        {"老师", {0, 0, 11}},  {"Orvanne", {0, 0, 7}},   {"?", {0, 0, 7}},        {"母亲", {0, 0, 7}},    {"同学B", {0, 0, 6}},
        {"Ysmera", {0, 0, 3}}, {"同学C", {0, 0, 3}},     {"Ishra", {0, 0, 2}},    {"同学A", {0, 0, 2}},   {"女生甲", {1, 0, 0}},
        {"女生乙", {1, 0, 0}}, {"男生甲", {1, 0, 0}},    {"男生乙", {1, 0, 0}},   {"店员", {1, 0, 0}},    {"老师A", {0, 0, 1}},
        {"同学", {0, 0, 1}},
    };
    // The columns add up to the Say row of the class table: 134 on route A, 117 on route B and 331
    // common. A new line has to be entered in both tables.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(teacherNames.size(), 1u) << "the class teacher keeps one name on all of her lines";
    const std::map<std::tuple<std::string, std::string, std::string>, int> expectedFigures = {
        {{"Serrin", "brenn", ""}, 62},     {{"Corvel", "vadek", ""}, 31},     {{"Corvel", "vadek2", ""}, 10},
        {{"Orvanne", "tarq", ""}, 7},      {{"Ysmera", "velk", ""}, 3},       {{"Ishra", "zindra", ""}, 2},
        {{"？？？", "pasko", "Talmond"}, 29}, {{"？？？", "zindra", "Ishra"}, 12}, {{"？？？", "", "Corvel"}, 2},
    };
    // The rows can be checked against the speaker table: the unnamed speaker has 29 + 12 + 2 = 43
    // lines, Corvel 31 + 10 = 41, and Serrin 62 of 63, the missing one being the line at 15.
    EXPECT_EQ(figures, expectedFigures);
    // Serrin's only line without her figure's key opens route A.
    EXPECT_TRUE(dynamic_cast<const Say&>(*List()[15]).VNCharacterKey.IsNull());
    // The park narration at 316 opens with an ideographic space.
    EXPECT_TRUE(dynamic_cast<const Say&>(*List()[316]).Content.ValueOrEmpty().starts_with("\u3000"));
}

TEST_F(Episode02Test, PoseTagsOpenTheirLinesSaveOneInMidLine)
{
    // Lines and tags are counted apart because one line may hold several tags; with 100 lines and
    // 101 tags, only the line at 164 has two.
    int taggedLines = 0, tags = 0;
    for (const auto& [index, say] : All<Say>(List())) {
        // The episode writes poses as tags inside the text, so the Pose field of a line has to
        // stay null.
        EXPECT_TRUE(say->Pose.IsNull()) << index;
        const std::vector<PoseTag> found = PoseTags(say->Content.ValueOrEmpty());
        taggedLines += !found.empty();
        tags += static_cast<int>(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            const int expectedPlace = (index == 164 && i == 1) ? 18 : 0;
            EXPECT_EQ(found[i].VisibleBefore, expectedPlace) << "line " << index << ", tag " << found[i].Name;
        }
    }
    EXPECT_EQ(taggedLines, 100);
    EXPECT_EQ(tags, 101);
    const std::vector<PoseTag> mixed = PoseTags(dynamic_cast<const Say&>(*List()[164]).Content.ValueOrEmpty());
    // Stops the test before the two elements are read, since indexing a shorter vector would be
    // undefined.
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].Name, "开心");
    EXPECT_EQ(mixed[1].Name, "正常");
    // A sample of lines whose tags the tables name.
    const std::map<int, std::string> opening = {{23, "说"},    {58, "开心"},  {255, "严肃"}, {318, "睡了"}, {348, "伤心"},
                                                {598, "睡"},   {599, "盯"},   {800, "惊讶"}, {1155, "哭"},  {1043, "说"}};
    for (const auto& [index, pose] : opening) {
        const std::vector<PoseTag> found = PoseTags(dynamic_cast<const Say&>(*List()[index]).Content.ValueOrEmpty());
        ASSERT_EQ(found.size(), 1u) << index;
        EXPECT_EQ(found[0].Name, pose) << index;
    }
}

// The EaseType of a command of one of the classes T, none for any other class.
template <class... T>
std::optional<int> EaseOf(const CommandBase& command)
{
    // The fold below tries the classes from left to right, and the test on an empty ease makes the
    // first match win. If no cast succeeds, the optional stays empty and the caller skips the
    // command.
    std::optional<int> ease;
    auto readAs = [&]<class C>() {
        if (const auto* typed = dynamic_cast<const C*>(&command); typed && !ease)
            ease = typed->EaseType;
    };
    (readAs.template operator()<T>(), ...);
    return ease;
}

// The ease of every command that has one, counted by ease number.
std::map<int, int> CountEases(const CommandList& list)
{
    // Only commands of the six classes named in the call below are counted. Another class with an
    // ease must be added there, or its eases go unnoticed.
    std::map<int, int> counts;
    for (const auto& command : list)
        if (const auto ease = EaseOf<ModifyCamera, ModifyBackGround, ModifyCharacter, ModifyImage, BlackEdge, Eyelid>(*command))
            ++counts[*ease];
    return counts;
}

TEST_F(Episode02Test, EasesAreLinearSaveTheFourTheEpisodeNames)
{
    std::map<int, int> eases = CountEases(List());
    // Indexing the map creates a missing key with a count of 0, so an ease that has vanished fails
    // its own line with 0 instead of throwing.
    EXPECT_EQ(eases[13], 90);
    EXPECT_EQ(eases[27], 10);
    EXPECT_EQ(eases[24], 3);
    EXPECT_EQ(eases[15], 2);
    // Once the linear ease is dropped, a size of four shows that no fifth special ease is in use.
    // The number of linear commands itself is not pinned here.
    eases.erase(1);
    EXPECT_EQ(eases.size(), 4u);
    EXPECT_EQ(dynamic_cast<const Eyelid&>(*List()[618]).EaseType, 15);
    EXPECT_EQ(dynamic_cast<const ModifyCamera&>(*List()[856]).EaseType, 24);
}

// Follows the async tokens from the commands that carry them to the waits that name them, and
// checks that each wait keeps a maximum of zero.
TEST_F(Episode02Test, WaitCommandsCarryTheTokensOfTheLongPansAndNeverWait)
{
    std::map<int, std::string> tokens;
    int afterALine = 0;
    for (const auto& [index, wait] : All<WaitAsyncCommand>(List())) {
        EXPECT_EQ(wait->MaxWaitTime, 0.0f) << index;
        // Only waits with a token are recorded, so the comparison below fails both when one of the
        // six loses its token and when any other wait gains one.
        if (wait->AsyncToken.HasValue())
            tokens[index] = wait->AsyncToken.Value();
        // Looks at the command just before the wait. This needs a wait never to stand at position
        // 0, which holds as long as the episode cover opens the list.
        afterALine += dynamic_cast<const Say*>(List()[index - 1].get()) != nullptr;
    }
    EXPECT_EQ(tokens, (std::map<int, std::string>{{237, "2"}, {543, "1"}, {772, "2"}, {919, "1"}, {949, "1"}, {1229, "1"}}));
    // Of the 165 waits, 149 directly follow a spoken or narrated line; the other 16 follow some
    // other command.
    EXPECT_EQ(afterALine, 149);

    // The long pans and the short effects beside them carry the other token.
    const auto& pan = dynamic_cast<const ModifyCamera&>(*List()[232]);
    // The pan at 232 carries "1" and the camera change at 234 carries "2". The wait at 237 names
    // "2", so it is tied to the short effect and not to the pan of 25.
    EXPECT_EQ(pan.AsyncToken, "1");
    EXPECT_EQ(pan.Duration, 25.0f);
    EXPECT_TRUE(pan.IsAsync);
    EXPECT_EQ(dynamic_cast<const SetSceneCamera&>(*List()[234]).AsyncToken, "2");
    // Here the numbers are the other way round: the long move at 1226 has "2", the black edge at
    // 1227 has "1", and the wait at 1229 names "1".
    EXPECT_EQ(dynamic_cast<const ModifyBackGround&>(*List()[1226]).Duration, 70.0f);
    EXPECT_EQ(dynamic_cast<const ModifyBackGround&>(*List()[1226]).AsyncToken, "2");
    EXPECT_EQ(dynamic_cast<const BlackEdge&>(*List()[1227]).AsyncToken, "1");
    EXPECT_TRUE(dynamic_cast<const ModifyCamera&>(*List()[945]).AsyncToken.IsNull());
}

// Each row lists the fields of one class that the episode leaves alone. Before the episode assigns
// one of them for the first time, take it off its row. The fields are named by member pointers, so
// renaming one breaks the build instead of quietly dropping the check.
TEST_F(Episode02Test, FieldsTheEpisodeNeverAssignsKeepTheirDefaults)
{
    const CommandList& l = List();
    ExpectUnassigned<Say>(l, &Say::WaitInput, &Say::CanSkip, &Say::CleanDialogBox, &Say::VNSceneKey, &Say::Pose);
    // MaxWaitTime is held from two sides: it must equal its default here and 0.0 in the test of
    // the waits, so changing the default in the class also fails.
    ExpectUnassigned<WaitAsyncCommand>(l, &WaitAsyncCommand::MaxWaitTime, &WaitAsyncCommand::CanSkip, &WaitAsyncCommand::WaitInput);
    ExpectUnassigned<ModifyBackGround>(l, &ModifyBackGround::RuleMap, &ModifyBackGround::RotX, &ModifyBackGround::RotY,
                                       &ModifyBackGround::RotZ, &ModifyBackGround::ScaleZ, &ModifyBackGround::ColorR,
                                       &ModifyBackGround::ColorG, &ModifyBackGround::ColorB, &ModifyBackGround::CanSkip);
    ExpectUnassigned<AddBackGround>(l, &AddBackGround::RuleMap, &AddBackGround::RotX, &AddBackGround::RotY, &AddBackGround::RotZ,
                                    &AddBackGround::ScaleZ, &AddBackGround::ColorR, &AddBackGround::ColorG, &AddBackGround::ColorB,
                                    &AddBackGround::BlurSize);
    ExpectUnassigned<AddImage>(l, &AddImage::VNSceneKey, &AddImage::RotX, &AddImage::RotY, &AddImage::RotZ, &AddImage::ScaleZ,
                               &AddImage::ColorR, &AddImage::ColorG, &AddImage::ColorB);
    ExpectUnassigned<AddCharacter>(l, &AddCharacter::RotX, &AddCharacter::RotY, &AddCharacter::RotZ, &AddCharacter::ScaleZ,
                                   &AddCharacter::Darkness, &AddCharacter::Alpha, &AddCharacter::ColorR, &AddCharacter::ColorG,
                                   &AddCharacter::ColorB, &AddCharacter::AsyncToken, &AddCharacter::CanSkip, &AddCharacter::WaitInput);
    ExpectUnassigned<ModifyCamera>(l, &ModifyCamera::VNSceneKey, &ModifyCamera::PosZ, &ModifyCamera::RotZ, &ModifyCamera::ScaleX,
                                   &ModifyCamera::ScaleY, &ModifyCamera::ScaleZ, &ModifyCamera::WaitInput);
    // AsyncToken belongs on this row because no character change carries one. The rows for
    // backgrounds, cameras and black edges leave it out, since commands such as 1226, 232 and 1227
    // set it.
    ExpectUnassigned<ModifyCharacter>(l, &ModifyCharacter::RotX, &ModifyCharacter::RotY, &ModifyCharacter::RotZ,
                                      &ModifyCharacter::ScaleZ, &ModifyCharacter::ColorR, &ModifyCharacter::ColorG,
                                      &ModifyCharacter::ColorB, &ModifyCharacter::Darkness, &ModifyCharacter::AsyncToken);
    ExpectUnassigned<ModifyImage>(l, &ModifyImage::PosX, &ModifyImage::PosY, &ModifyImage::PosZ, &ModifyImage::RotX,
                                  &ModifyImage::RotY, &ModifyImage::RotZ, &ModifyImage::ScaleX, &ModifyImage::ScaleY,
                                  &ModifyImage::ScaleZ, &ModifyImage::EaseType, &ModifyImage::ColorR, &ModifyImage::ColorG,
                                  &ModifyImage::ColorB, &ModifyImage::AsyncToken);
    ExpectUnassigned<ModifyOutput>(l, &ModifyOutput::Layer, &ModifyOutput::IsAsync);
    ExpectUnassigned<SetSceneCamera>(l, &SetSceneCamera::VNSceneKey, &SetSceneCamera::CanSkip, &SetSceneCamera::WaitInput);
    // These fields matter only for options that do not jump to a label. VariableType is checked
    // nowhere else in these tests.
    ExpectUnassigned<AddChoice>(l, &AddChoice::TargetIndex, &AddChoice::TargetVariable, &AddChoice::VariableType,
                                &AddChoice::VariableValue);
    ExpectUnassigned<AddMessage>(l, &AddMessage::Title, &AddMessage::AvatarFileName);
    ExpectUnassigned<PlayBackGroundMusic>(l, &PlayBackGroundMusic::FadeOutTime, &PlayBackGroundMusic::FadeInTime);
    ExpectUnassigned<BlackEdge>(l, &BlackEdge::VNSceneKey, &BlackEdge::EaseType, &BlackEdge::ColorR, &BlackEdge::ColorG,
                                &BlackEdge::ColorB, &BlackEdge::ColorA, &BlackEdge::PosX, &BlackEdge::Angle,
                                &BlackEdge::SortingLayerID, &BlackEdge::CanSkip, &BlackEdge::WaitInput);
    // EaseType is missing from this row on purpose: the eyelid at 618 uses ease 15. The black
    // edges keep their default ease, so their row does list it.
    ExpectUnassigned<Eyelid>(l, &Eyelid::ColorR, &Eyelid::ColorG, &Eyelid::ColorB, &Eyelid::ColorA, &Eyelid::PosX, &Eyelid::Angle,
                             &Eyelid::SortingLayerID, &Eyelid::AsyncToken, &Eyelid::CanSkip, &Eyelid::WaitInput);
    // The one music stop with an empty path is apart from the stops without one.
    EXPECT_EQ(dynamic_cast<const PlayBackGroundMusic&>(*l[651]).Path, "");
    // Null and empty are different values, so this asks for null outright; reading the path
    // through ValueOrEmpty would make 127 and 651 look alike.
    EXPECT_TRUE(dynamic_cast<const PlayBackGroundMusic&>(*l[127]).Path.IsNull());
}

TEST_F(Episode02Test, TheChatsHaveTheirIdsTitlesAndSenders)
{
    const auto chats = All<OpenChat>(List());
    // Both chats are indexed directly below, so a wrong number has to end the test here.
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_EQ(chats[0].first, 776);
    EXPECT_EQ(chats[0].second->ID, "群聊·哪里来的小团体（997）");
    EXPECT_EQ(chats[0].second->Name, "群聊·哪里来的小团体（997）");
    EXPECT_EQ(chats[1].first, 897);
    EXPECT_EQ(chats[1].second->ID, "Ishra的私聊");
    EXPECT_EQ(chats[1].second->Name, "ZINDRA");
    // The first five messages, 777 to 781, come after the group chat opens at 776, and the last
    // three, 898 to 900, after the private chat opens at 897.
    const std::vector<std::pair<int, std::string>> senders = {{777, "Dessik"}, {778, "Quorrel"}, {779, "Wyndolin"}, {780, "Quorrel"},
                                                              {781, "Dessik"}, {898, "ZINDRA"},  {899, "ZINDRA"},   {900, "Tovrin"}};
    const auto messages = All<AddMessage>(List());
    // The loop reads both lists with one index, so their lengths must match before it starts.
    ASSERT_EQ(messages.size(), senders.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].first, senders[i].first);
        EXPECT_EQ(messages[i].second->Name, senders[i].second);
        // Only the message at 900 is marked as sent by the player's own side; the other seven must
        // have the flag off.
        EXPECT_EQ(messages[i].second->IsSendMyself, senders[i].first == 900);
        EXPECT_FALSE(Platform::IsNullOrEmpty(messages[i].second->Content)) << senders[i].first;
    }
}

TEST_F(Episode02Test, EveryCharacterPoseAndSpeakerTheListNamesExists)
{
    // 24 adds, 37 pose changes and 101 pose tags.
    EXPECT_EQ(ExpectEveryPoseExists(List(), {"Serrin", "Corvel", "Ishra", "Orvanne", "Ysmera"}), 162);
    // The voiced characters carry the voice keys the volume table knows.
    for (const char* id : {"Serrin", "Corvel", "Ishra", "Talmond"})
        EXPECT_EQ(CharacterManager::GetCharacterData(id)->VoiceKey, id);
}

TEST(Episode02CallsTest, EveryCallBuildsNewCommandsAndTheRegistryServesThem)
{
    // The count is the same constant as in the class table test, so a list that grows or shrinks
    // is reported by both.
    ExpectEachCallBuildsAFreshList<Episode02>(c_CommandCount, "E02");
}

}  // namespace
}  // namespace Oskelt
