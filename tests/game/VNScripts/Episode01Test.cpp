// The shape of Episode 1's command list: every position binds voices, read-line records and saved
// games, so the counts, the persistent commands, the branches, the speakers and the untouched
// defaults are pinned here, and every character, pose and speaker the list names must exist.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Camera/Eyelid.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/ShowEpisodeCover.h"
#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNScripts/Episode01.h"
#include "platform/Strings/Utf16.h"
#include "tests/game/VNScripts/CommandListQueries.h"
#include "tests/game/VNScripts/EpisodeListTest.h"
#include "tests/game/VNScripts/FreshCommandLists.h"
#include "tests/game/VNScripts/PoseChecks.h"
#include "tests/game/VNScripts/PoseTags.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

// The last valid index is 1531, the NextScript. Adding or removing a command shifts every later
// index pinned in the tests below, so they have to change together with this number.
constexpr int c_CommandCount = 1532;

// Counts the commands from first to last, both included, by short class name. The indices are not
// checked, so the caller must know that the list is long enough. A class the registry does not
// know is counted under "?", which no table lists, so it shows up as a difference.
std::map<std::string, int> CountClasses(const CommandList& list, int first, int last)
{
    std::map<std::string, int> counts;
    // The map gains an entry only when a class occurs. The expected tables must therefore leave
    // out absent classes instead of listing them with 0.
    for (int i = first; i <= last; ++i)
        ++counts[ClassOf(*list[i])];
    return counts;
}

using Episode01Test = EpisodeListTest<Episode01>;

// Compares the class counts of the whole list and then of ten adjoining stretches, 0 to 130 up to
// 1334 to 1531. The stretches narrow down where a command was added, lost or replaced, and catch
// one moved from one stretch to another, which the total would miss. An exchange of two commands
// inside one stretch leaves the counts equal.
TEST_F(Episode01Test, TheListHoldsEveryStretchWithItsClassCounts)
{
    // Must stop the test on failure, because the stretches below index the list up to 1531.
    ASSERT_EQ(List().size(), static_cast<std::size_t>(c_CommandCount));
    struct Stretch {
        int First, Last;
        std::map<std::string, int> Counts;
    };
    // The ten stretches have to add up to the first entry: Say, for instance, is 46 + 77 + 79 + 87
    // + 62 + 38 + 61 + 68 + 53 + 104 = 675. A change to one stretch means changing the total too.
    const Stretch stretches[] = {
        {0, c_CommandCount - 1, {{"Say", 675}, {"AddScene", 3}, {"WaitAsyncCommand", 195}, {"AddOutput", 3}, {"ModifyCamera", 164},
                                 {"SetSceneOutput", 3}, {"ModifyCharacter", 156}, {"AddBackGround", 3}, {"ModifyBackGround", 135},
                                 {"ShowChoice", 3}, {"AddCharacter", 32}, {"OpenPhone", 3}, {"RemoveCharacter", 31}, {"OpenChat", 3},
                                 {"PlayBackGroundMusic", 29}, {"ClosePhone", 3}, {"SetSceneCamera", 17}, {"ModifyOutput", 2},
                                 {"AddMessage", 10}, {"JumpToLabel", 2}, {"BlackEdge", 9}, {"ClearChoice", 2}, {"Eyelid", 8},
                                 {"ShowSundrel", 2}, {"Label", 7}, {"HideSundrel", 2}, {"ModifyImage", 6}, {"If", 2}, {"AddChoice", 6},
                                 {"Else", 2}, {"SetDefaultScene", 4}, {"EndIf", 2}, {"ShowEpisodeCover", 1}, {"AddCamera", 1},
                                 {"RemoveOutput", 1}, {"RemoveScene", 1}, {"StartExercise", 1}, {"AddImage", 1}, {"RemoveImage", 1},
                                 {"NextScript", 1}}},
        {0, 130, {{"Say", 46}, {"ModifyBackGround", 18}, {"WaitAsyncCommand", 17}, {"ModifyCamera", 13}, {"ModifyCharacter", 10},
                  {"Eyelid", 4}, {"PlayBackGroundMusic", 2}, {"AddScene", 2}, {"AddOutput", 2}, {"SetSceneOutput", 2},
                  {"AddBackGround", 2}, {"ModifyOutput", 2}, {"ModifyImage", 2}, {"ShowEpisodeCover", 1}, {"SetDefaultScene", 1},
                  {"AddCamera", 1}, {"SetSceneCamera", 1}, {"AddCharacter", 1}, {"RemoveOutput", 1}, {"RemoveScene", 1},
                  {"RemoveCharacter", 1}, {"StartExercise", 1}}},
        {131, 313, {{"Say", 77}, {"ModifyCamera", 41}, {"WaitAsyncCommand", 21}, {"ModifyBackGround", 15}, {"ModifyCharacter", 13},
                    {"AddCharacter", 5}, {"RemoveCharacter", 5}, {"PlayBackGroundMusic", 3}, {"BlackEdge", 2}, {"SetSceneCamera", 1}}},
        {314, 485, {{"Say", 79}, {"WaitAsyncCommand", 23}, {"ModifyCamera", 19}, {"ModifyCharacter", 14}, {"ModifyBackGround", 13},
                    {"AddCharacter", 6}, {"RemoveCharacter", 6}, {"PlayBackGroundMusic", 4}, {"ModifyImage", 4}, {"SetSceneCamera", 2},
                    {"AddImage", 1}, {"RemoveImage", 1}}},
        {486, 682, {{"Say", 87}, {"ModifyCamera", 25}, {"WaitAsyncCommand", 24}, {"ModifyCharacter", 23}, {"ModifyBackGround", 15},
                    {"BlackEdge", 4}, {"RemoveCharacter", 4}, {"SetSceneCamera", 3}, {"AddCharacter", 3}, {"Label", 3}, {"AddChoice", 2},
                    {"AddBackGround", 1}, {"PlayBackGroundMusic", 1}, {"ShowChoice", 1}, {"JumpToLabel", 1}}},
        {683, 800, {{"Say", 62}, {"WaitAsyncCommand", 10}, {"ModifyCharacter", 10}, {"ModifyBackGround", 8}, {"ModifyCamera", 7},
                    {"AddMessage", 6}, {"PlayBackGroundMusic", 4}, {"AddCharacter", 3}, {"RemoveCharacter", 3}, {"Eyelid", 2},
                    {"OpenPhone", 1}, {"OpenChat", 1}, {"ClosePhone", 1}}},
        {801, 937, {{"Say", 38}, {"ModifyCharacter", 24}, {"WaitAsyncCommand", 23}, {"ModifyBackGround", 15}, {"ModifyCamera", 13},
                    {"AddCharacter", 5}, {"RemoveCharacter", 5}, {"AddMessage", 4}, {"PlayBackGroundMusic", 2}, {"SetSceneCamera", 2},
                    {"OpenPhone", 2}, {"OpenChat", 2}, {"ClosePhone", 2}}},
        {938, 1062, {{"Say", 61}, {"ModifyBackGround", 19}, {"WaitAsyncCommand", 12}, {"SetSceneCamera", 6}, {"PlayBackGroundMusic", 5},
                     {"Label", 3}, {"ModifyCamera", 2}, {"AddCharacter", 2}, {"RemoveCharacter", 2}, {"AddChoice", 2},
                     {"SetDefaultScene", 2}, {"ModifyCharacter", 1}, {"ClearChoice", 1}, {"ShowChoice", 1}, {"JumpToLabel", 1},
                     {"AddOutput", 1}, {"AddScene", 1}, {"SetSceneOutput", 1}, {"ShowSundrel", 1}, {"HideSundrel", 1}}},
        {1063, 1211, {{"Say", 68}, {"ModifyCharacter", 31}, {"WaitAsyncCommand", 22}, {"ModifyCamera", 14}, {"ModifyBackGround", 7},
                      {"PlayBackGroundMusic", 3}, {"AddCharacter", 2}, {"RemoveCharacter", 2}}},
        {1212, 1333, {{"Say", 53}, {"WaitAsyncCommand", 18}, {"ModifyBackGround", 15}, {"ModifyCamera", 12}, {"ModifyCharacter", 10},
                      {"PlayBackGroundMusic", 3}, {"Eyelid", 2}, {"AddCharacter", 2}, {"BlackEdge", 2}, {"AddChoice", 2},
                      {"RemoveCharacter", 1}, {"ClearChoice", 1}, {"ShowChoice", 1}}},
        {1334, 1531, {{"Say", 104}, {"WaitAsyncCommand", 25}, {"ModifyCharacter", 20}, {"ModifyCamera", 18}, {"ModifyBackGround", 10},
                      {"AddCharacter", 3}, {"If", 2}, {"SetSceneCamera", 2}, {"Else", 2}, {"EndIf", 2}, {"RemoveCharacter", 2},
                      {"PlayBackGroundMusic", 2}, {"BlackEdge", 1}, {"Label", 1}, {"SetDefaultScene", 1}, {"ShowSundrel", 1},
                      {"HideSundrel", 1}, {"NextScript", 1}}},
    };
    for (const Stretch& stretch : stretches) {
        // Names the range in a failure, since the compared maps do not say which stretch they
        // belong to.
        SCOPED_TRACE("commands " + std::to_string(stretch.First) + " to " + std::to_string(stretch.Last));
        EXPECT_EQ(CountClasses(List(), stretch.First, stretch.Last), stretch.Counts);
    }

    // The first command plays no named track: its Path is null.
    const auto* music = dynamic_cast<const PlayBackGroundMusic*>(List().front().get());
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Path.IsNull());
    const auto* cover = dynamic_cast<const ShowEpisodeCover*>(List()[1].get());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->EpisodeNumber, "Episode 01");
    EXPECT_EQ(cover->BackGroundFilePath, "BackGround/校门/傍晚1");
    // The title and the description are only required to be present, so their wording may change
    // without touching this test.
    EXPECT_FALSE(Platform::IsNullOrEmpty(cover->EpisodeName));
    EXPECT_FALSE(Platform::IsNullOrEmpty(cover->EpisodeDescription));
    // The list must end with the command that leads on to "E02"; the cast gives null if another
    // class stands last.
    const auto* next = dynamic_cast<const NextScript*>(List().back().get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ScriptName, "E02");
}

// The first check finds persistent commands through their base class, so a new kind of command
// that keeps data would appear here as well. Saved data is filed under the command index, which is
// why the exact positions matter. The second check shows that three of the four are choice lists;
// the remaining one, 128, is the quiz.
TEST_F(Episode01Test, OnlyTheQuizAndTheThreeChoiceListsKeepDataWithASavedGame)
{
    EXPECT_EQ(IndicesOf<PersistentCommandBase>(List()), (std::vector<int>{128, 630, 997, 1333}));
    EXPECT_EQ(IndicesOf<ShowChoice>(List()), (std::vector<int>{630, 997, 1333}));
}

// Builds a table from label name to index, then follows each JumpToLabel and each label option
// through it. A target has to exist and lie further on, so no jump in the episode can form a loop.
TEST_F(Episode01Test, ChoicesAndJumpsLandOnLabelsFurtherOn)
{
    std::map<std::string, int> labels;
    for (const auto& [index, label] : All<Label>(List())) {
        // Refused before Value() is read. It also keeps the empty name out of the table, which the
        // lookup of targets below relies on.
        ASSERT_FALSE(Platform::IsNullOrEmpty(label->LabelName)) << index;
        // emplace reports false for a name already present, so a second label of the same name
        // fails instead of silently replacing the first.
        EXPECT_TRUE(labels.emplace(label->LabelName.Value(), index).second) << "label named twice: " << label->LabelName.Value();
    }
    std::set<std::string> targeted;
    // Each jump and each option lands on a label after the command that leads there.
    auto expectForward = [&](int from, const Platform::NullableString& target) {
        // A null target is looked up as an empty string, which is never in the table, so it fails
        // as a missing label.
        const auto found = labels.find(target.ValueOrEmpty());
        // Inside the lambda this leaves only the lambda, so the remaining jumps and options are
        // still checked.
        ASSERT_NE(found, labels.end()) << "command " << from << " names no label";
        EXPECT_GT(found->second, from) << "command " << from << " jumps back";
        targeted.insert(found->first);
    };
    // Covers the two jumps that close the first branches; the options are followed below, list by
    // list.
    for (const auto& [index, jump] : All<JumpToLabel>(List()))
        expectForward(index, jump->Label);

    struct ChoiceList {
        int Show;
        std::vector<int> Options;
    };
    // The options stand directly before the ShowChoice that offers them.
    const ChoiceList lists[] = {{630, {628, 629}}, {997, {995, 996}}, {1333, {1331, 1332}}};
    std::vector<int> allOptions;
    for (const ChoiceList& list : lists)
        for (int option : list.Options) {
            // Gathered to compare with every AddChoice of the episode afterwards, so an option
            // outside these three lists is noticed.
            allOptions.push_back(option);
            const auto* choice = dynamic_cast<const AddChoice*>(List()[option].get());
            ASSERT_NE(choice, nullptr) << option;
            EXPECT_FALSE(Platform::IsNullOrEmpty(choice->ChoiceText)) << option;
            EXPECT_EQ(choice->TargetIndex, 0) << option;
            // The first two lists lead to labels. The route choice at 1333 jumps nowhere: it
            // stores the answer in "withvadek", and the If that follows at 1334 reads it.
            if (list.Show != 1333) {
                EXPECT_EQ(choice->Option, ChoiceOption::JumpToLabel) << option;
                // Measured from the ShowChoice and not from the option, since the jump is taken
                // once the list has been answered. A label between the option and the list would
                // therefore count as a jump back.
                expectForward(list.Show, choice->TargetLabel);
            } else {
                EXPECT_EQ(choice->Option, ChoiceOption::SetVariable) << option;
                EXPECT_EQ(choice->TargetVariable, "withvadek");
                EXPECT_EQ(choice->VariableType, VariableType::Bool);
                // The first option, 1331, stores "true" and the second, 1332, "false". Exchanging
                // the two would send the player down the other route.
                EXPECT_EQ(choice->VariableValue, option == 1331 ? "true" : "false");
            }
        }
    EXPECT_EQ(IndicesOf<AddChoice>(List()), allOptions);

    // The two branches of each label choice: the first ends by jumping over the second to the join.
    const std::map<std::string, int> expectedLabels = {{"尝一口试试", 631},   {"老实吃自己的剁椒面", 670}, {"吃不吃火鸡面选项结束", 682},
                                                       {"还问是吧", 998},     {"来来来", 1002},            {"过来选项结束", 1005},
                                                       {"我周日有约了", 1404}};
    EXPECT_EQ(labels, expectedLabels);
    // Each jump stands right before the label of the second branch: 669 before 670 and 1001 before
    // 1002. Without it the first branch would run on into the second.
    EXPECT_EQ(IndicesOf<JumpToLabel>(List()), (std::vector<int>{669, 1001}));
    // This label at 1404 opens the Else branch of the route block and is reached by running into
    // it, not by a jump.
    EXPECT_FALSE(targeted.contains("我周日有约了"));
    // Four options and two jumps name six different labels, so each label apart from the one at
    // 1404 has exactly one command leading to it.
    EXPECT_EQ(targeted.size(), labels.size() - 1);
}

// The first block runs 1335 to 1402 when the variable is true and 1404 to 1439 when it is false;
// the second splits at 1501 in the same way. The first closes at 1440, before the second opens at
// 1498, so they are not nested. Both test the bare variable name, which the choice at 1333 has set
// by then.
TEST_F(Episode01Test, TheRouteVariableOpensTwoIfElseBlocks)
{
    EXPECT_EQ(IndicesOf<If>(List()), (std::vector<int>{1334, 1498}));
    EXPECT_EQ(IndicesOf<Else>(List()), (std::vector<int>{1403, 1501}));
    EXPECT_EQ(IndicesOf<EndIf>(List()), (std::vector<int>{1440, 1504}));
    for (const auto& [index, block] : All<If>(List()))
        EXPECT_EQ(block->Condition, "withvadek") << index;
}

// Sorts the lines by speaker in one pass: narration without a name, the known speakers, and the
// remaining names with the indices of their lines. Together they must account for every Say: 657
// lines in the table of counts and 12 + 4 + 2 = 18 of the minor speakers make 675.
TEST_F(Episode01Test, SpeakersHaveTheirLineCountsAndFigures)
{
    std::map<std::string, int> lines;
    std::map<std::string, std::set<int>> others;
    int withCharacterId = 0, withCharacterIdAndKey = 0;
    // A name missing from this set is collected in `others`, so a misspelt speaker adds an entry
    // there and also lowers a count.
    const std::set<std::string> known = {"Nerith", "Serrin", "Corvel", "母亲", "Orvanne", "老师", "？？？", "Ysmera", "同学们", "女同学", "同学A"};
    // The figure key that each line of these speakers must carry. Speakers left out, such as
    // Nerith, have no requirement on their key.
    const std::map<std::string, std::string> figures = {{"Serrin", "brenn"}, {"Corvel", "vadek"}, {"Orvanne", "tarq"}, {"Ysmera", "velk"}};
    for (const auto& [index, say] : All<Say>(List())) {
        EXPECT_FALSE(Platform::IsNullOrEmpty(say->Content)) << index;
        // Narration belongs to nobody, so it may name neither a figure nor a character. It is
        // counted under a dash and leaves the loop before Value() is read from the null name.
        if (say->Name.IsNull()) {
            ++lines["–"];
            EXPECT_TRUE(say->VNCharacterKey.IsNull() && say->OverrideCharacterID.IsNull()) << index;
            continue;
        }
        const std::string& name = say->Name.Value();
        if (!known.contains(name)) {
            others[name].insert(index);
            continue;
        }
        ++lines[name];
        if (const auto figure = figures.find(name); figure != figures.end()) {
            // Serrin's first line of the shadow scene comes before her figure is added.
            EXPECT_EQ(say->VNCharacterKey, index == 808 ? Platform::NullableString() : figure->second) << index;
        }
        // Some lines of the unknown speaker still say which character is talking. Of the ten,
        // seven carry an ID and five of those also a figure key, so three have no ID.
        if (name == "？？？" && say->OverrideCharacterID.HasValue()) {
            ++withCharacterId;
            // Adds 1 when the line also has a key and 0 otherwise.
            withCharacterIdAndKey += say->VNCharacterKey.HasValue();
        }
    }
    const std::map<std::string, int> expected = {{"–", 270},     {"Nerith", 167}, {"Serrin", 81}, {"Corvel", 66},
                                                 {"母亲", 31},   {"Orvanne", 15}, {"老师", 11},   {"？？？", 10},
                                                 {"Ysmera", 3},  {"同学们", 1},   {"女同学", 1},  {"同学A", 1}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(withCharacterId, 7);
    EXPECT_EQ(withCharacterIdAndKey, 5);

    // The three minor characters: each one label on all of its lines.
    const std::vector<std::set<int>> minorLines = {
        {1136, 1139, 1151, 1158, 1162, 1172, 1179, 1182, 1184, 1186, 1203, 1206}, {1474, 1493, 1494, 1496}, {1460, 1462}};
    // A fourth unknown name fails here, and so does a minor speaker whose label changes on one
    // line, since that splits its lines over two names.
    ASSERT_EQ(others.size(), minorLines.size());
    // Each expected set of lines must belong entirely to one label. The speakers are recognised by
    // their positions, so their names are not pinned and the order of the labels in the map does
    // not matter.
    for (const std::set<int>& minor : minorLines) {
        bool found = false;
        for (const auto& [label, indices] : others)
            found = found || indices == minor;
        EXPECT_TRUE(found) << "the minor speaker of line " << *minor.begin() << " changes its label";
    }
}

// Pins who sends each message, on which side it appears and how long it is, without repeating the
// text itself. The first six belong to the chat opened in 683 to 800, the other four to the
// stretch 801 to 937.
TEST_F(Episode01Test, ChatMessagesHaveTheirSendersAndLengths)
{
    struct Message {
        int Index;
        const char* Sender;
        bool Mine;
        int Length;
    };
    const Message messages[] = {{697, "Quorrel", false, 10}, {698, "Tovrin", true, 3},   {699, "Quorrel", false, 11},
                                {700, "Tovrin", true, 3},    {701, "Quorrel", false, 1}, {702, "Quorrel", false, 14},
                                {904, "Tovrin", true, 35},   {906, "Tovrin", true, 3},   {907, "Quorrel", false, 12},
                                {928, "Quorrel", false, 8}};
    const auto all = All<AddMessage>(List());
    // Stops the test if the counts differ, because the loop walks both sequences with one index.
    ASSERT_EQ(all.size(), std::size(messages));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(messages[i].Index);
        EXPECT_EQ(all[i].first, messages[i].Index);
        EXPECT_EQ(all[i].second->Name, messages[i].Sender);
        EXPECT_EQ(all[i].second->IsSendMyself, messages[i].Mine);
        // Length is in UTF-16 units, not in the bytes of the UTF-8 text: a common Chinese
        // character counts as 1 here but takes three bytes. A null text counts as 0 and fails,
        // since every expected length is above zero.
        EXPECT_EQ(Platform::Utf16Length(all[i].second->Content.ValueOrEmpty()), messages[i].Length);
    }
}

// Holds a class of commands to uniform scaling, so that no picture or figure is stretched along
// one axis. For optional fields, two absent values are equal, while giving only one of the two
// fails.
template <class T>
void ExpectScaleXIsScaleY(const CommandList& list)
{
    for (const auto& [index, command] : All<T>(list))
        EXPECT_EQ(command->ScaleX, command->ScaleY) << index;
}

// Each field listed is compared with that of a default-constructed command, so writing the default
// value out explicitly still passes. When the episode starts to use one of these fields, it has to
// leave the list. The later checks cover fields that are assigned, but only within a rule.
TEST_F(Episode01Test, FieldsTheEpisodeNeverAssignsKeepTheirDefaults)
{
    const CommandList& l = List();
    // WaitInput and CanSkip default to true, so every line of the episode waits for the player and
    // can be skipped.
    ExpectUnassigned<Say>(l, &Say::WaitInput, &Say::CanSkip, &Say::CleanDialogBox, &Say::VNSceneKey);
    ExpectUnassigned<WaitAsyncCommand>(l, &WaitAsyncCommand::MaxWaitTime, &WaitAsyncCommand::CanSkip, &WaitAsyncCommand::WaitInput);
    ExpectUnassigned<ModifyBackGround>(l, &ModifyBackGround::RuleMap, &ModifyBackGround::RotX, &ModifyBackGround::RotY,
                                       &ModifyBackGround::RotZ, &ModifyBackGround::ScaleZ);
    ExpectUnassigned<AddBackGround>(l, &AddBackGround::RotX, &AddBackGround::RotY, &AddBackGround::RotZ, &AddBackGround::ScaleZ);
    ExpectUnassigned<AddImage>(l, &AddImage::RotX, &AddImage::RotY, &AddImage::RotZ, &AddImage::ScaleZ);
    ExpectUnassigned<AddCharacter>(l, &AddCharacter::RotX, &AddCharacter::RotY, &AddCharacter::RotZ, &AddCharacter::ScaleZ,
                                   &AddCharacter::Darkness, &AddCharacter::Alpha, &AddCharacter::ColorR, &AddCharacter::ColorG,
                                   &AddCharacter::ColorB);
    ExpectUnassigned<ModifyCamera>(l, &ModifyCamera::PosZ, &ModifyCamera::RotZ, &ModifyCamera::ScaleX, &ModifyCamera::ScaleY,
                                   &ModifyCamera::ScaleZ);
    ExpectUnassigned<ModifyCharacter>(l, &ModifyCharacter::RotZ, &ModifyCharacter::ScaleX, &ModifyCharacter::ScaleY,
                                      &ModifyCharacter::ScaleZ);
    ExpectUnassigned<ModifyImage>(l, &ModifyImage::PosX, &ModifyImage::PosY, &ModifyImage::PosZ, &ModifyImage::RotX,
                                  &ModifyImage::RotY, &ModifyImage::RotZ, &ModifyImage::ScaleX, &ModifyImage::ScaleY,
                                  &ModifyImage::ScaleZ, &ModifyImage::EaseType, &ModifyImage::ColorR, &ModifyImage::ColorG,
                                  &ModifyImage::ColorB);
    // This default is the 0 that the label test expects of each option: the options lead on by
    // label or by variable, not by index.
    ExpectUnassigned<AddChoice>(l, &AddChoice::TargetIndex);
    ExpectUnassigned<AddMessage>(l, &AddMessage::Title, &AddMessage::AvatarFileName);
    ExpectUnassigned<PlayBackGroundMusic>(l, &PlayBackGroundMusic::FadeOutTime, &PlayBackGroundMusic::FadeInTime);
    ExpectUnassigned<AddOutput>(l, &AddOutput::Alpha);
    ExpectUnassigned<BlackEdge>(l, &BlackEdge::EaseType, &BlackEdge::ColorR, &BlackEdge::ColorG, &BlackEdge::ColorB,
                                &BlackEdge::ColorA, &BlackEdge::PosX, &BlackEdge::Angle, &BlackEdge::SortingLayerID);
    ExpectUnassigned<Eyelid>(l, &Eyelid::EaseType, &Eyelid::ColorR, &Eyelid::ColorG, &Eyelid::ColorB, &Eyelid::ColorA,
                             &Eyelid::PosX, &Eyelid::Angle, &Eyelid::SortingLayerID);
    ExpectScaleXIsScaleY<AddBackGround>(l);
    ExpectScaleXIsScaleY<AddCharacter>(l);
    ExpectScaleXIsScaleY<AddImage>(l);
    ExpectScaleXIsScaleY<ModifyBackGround>(l);
    // A wait names no token or one of the two the episode uses, so a mistyped token is caught
    // here.
    for (const auto& [index, wait] : All<WaitAsyncCommand>(l))
        EXPECT_TRUE(wait->AsyncToken.IsNull() || wait->AsyncToken == "1" || wait->AsyncToken == "2") << index;
}

// The total is pinned along with the check itself, so it cannot pass by looking at fewer names
// than the list holds. Its first part, 32, is the number of AddCharacter commands in the class
// counts above. A new pose tag or pose change raises the sum.
TEST_F(Episode01Test, EveryCharacterPoseAndSpeakerTheListNamesExists)
{
    // 32 adds, 51 pose changes, 139 pose tags and one timed pose.
    EXPECT_EQ(ExpectEveryPoseExists(List(), {"Serrin", "Corvel", "Orvanne", "Ysmera"}), 223);
}

// Uses a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
TEST(Episode01CallsTest, EveryCallBuildsNewCommandsAndTheRegistryServesThem)
{
    // Given the expected length and the name "E01" under which the episode is registered, the same
    // name that a NextScript or a new game would use.
    ExpectEachCallBuildsAFreshList<Episode01>(c_CommandCount, "E01");
}

}  // namespace
}  // namespace Oskelt
