// The episode generator's checks: a well-formed stage and text pair joins into the fields the code
// assigns, and each kind of fault stops it with the file and line to mend.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/Support/TempFolder.h"
#include "tools/episodegen/CodeWriter.h"
#include "tools/episodegen/PoseTags.h"
#include "tools/episodegen/SourceError.h"
#include "tools/episodegen/StageFile.h"
#include "tools/episodegen/StoryTexts.h"
#include "tools/episodegen/TextFile.h"

namespace EpisodeGen {
namespace {

namespace fs = std::filesystem;

// Drives the episode generator's stages directly, from small stage and text files to the C++ it
// writes. EpisodeFiles puts each pair of strings into a temporary folder, reads both files and
// joins them, handing back either the fields or the fault's message. The first test compares a
// whole joined episode, the second runs a table of faults through the same path. The pose tag
// check and the code writer are then called on their own with values built in memory, so they need
// no files.
class EpisodeFiles {
public:
    SourceFiles Write(const std::string& stage, const std::string& text)
    {
        const SourceFiles files{(m_Folder.Path / "E.stage").string(), (m_Folder.Path / "E.text").string()};
        // Binary mode passes the bytes through as given, which the carriage-return and
        // byte-order-mark cases depend on. Each temporary stream closes at its semicolon, so both
        // files are complete before they are read.
        std::ofstream(files.StagePath, std::ios::binary) << stage;
        std::ofstream(files.TextPath, std::ios::binary) << text;
        return files;
    }

    // The joined fields, or the fault's message with the folder left out.
    std::vector<std::vector<StageField>> Join(const std::string& stage, const std::string& text, std::string& fault)
    {
        const SourceFiles files = Write(stage, text);
        try {
            // The stage is read first, so a fault found here is reported whatever the text file
            // holds; many cases below therefore leave the text empty.
            const auto commands = ReadStageFile(files.StagePath);
            return JoinStoryTexts(files, commands, ReadTextFile(files.TextPath));
        } catch (const SourceError& error) {
            fault = error.what();
            // Cuts the folder and the slash after it from the front, leaving "E.stage:2: ..."
            // whatever the temporary folder is called. A path further on in the message keeps its
            // folder. On success the caller's string is not touched, so it must start empty.
            fault.erase(0, m_Folder.Path.string().size() + 1);
            return {};
        }
    }

private:
    TestSupport::TempFolder m_Folder;
};

// Puts a command's fields on one line in their joined order, as "PosX=-2.6 EaseType=13". Values
// appear unquoted and without their kind, so a test that cares about the kind has to check it
// separately.
std::string Describe(const std::vector<StageField>& fields)
{
    std::string out;
    for (const StageField& field : fields)
        out += (out.empty() ? "" : " ") + field.Name + "=" + field.Value.Text;
    return out;
}

TEST(EpisodeGenTest, StoryTextsJoinTheirCommandsAndTheAnnotationsAreDropped)
{
    EpisodeFiles files;
    std::string fault;
    // The stage gives structure and the text file gives words, matched by index. Name=@ takes its
    // value from the text line's key, so command 3 gets 店老板. Tags and Length only check the text
    // and must not reach the fields. Story texts follow the stage's own fields, and EpisodeName
    // comes before EpisodeDescription although the text file lists them the other way round.
    const auto joined = files.Join(
        "# 0 开场\n"
        "0 ShowEpisodeCover EpisodeNumber=\"Episode 01\"\n"
        "1 Say\n"
        "\n"
        "2 Say Name=\"Corvel\" VNCharacterKey=\"vadek\" Tags=\"开心,…微笑\"\n"
        "3 Say Name=@\n"
        "4 AddChoice Option=JumpToLabel TargetLabel=\"a \\\"b\\\" \\\\\"\n"
        "5 AddMessage Name=\"Quorrel\" IsSendMyself=false Length=4\n"
        "6 ModifyCamera VNCameraKey=\"camera\" PosX=-2.6 EaseType=13\n",
        // The message counts 4: U+20000 takes two UTF-16 units.
        "0\tEpisodeDescription\t简介\n0\tEpisodeName\t标题\n1\t–\t旁白。\n"
        "2\tCorvel\t<pose=开心>早啊，<pose=微笑>今天也好。\n3\t店老板\t来了！\n4\tChoiceText\t尝一口\n5\tContent\t好呀𠀀\n",
        fault);
    // Comes before any look at the result: a fault returns an empty list, and its message says
    // more than a wrong size would.
    ASSERT_EQ(fault, "");
    const std::vector<std::string> expected = {
        "EpisodeNumber=Episode 01 EpisodeName=标题 EpisodeDescription=简介",
        "Content=旁白。",
        "Name=Corvel VNCharacterKey=vadek Content=<pose=开心>早啊，<pose=微笑>今天也好。",
        "Name=店老板 Content=来了！",
        "Option=JumpToLabel TargetLabel=a \"b\" \\ ChoiceText=尝一口",
        "Name=Quorrel IsSendMyself=false Content=好呀𠀀",
        "VNCameraKey=camera PosX=-2.6 EaseType=13",
    };
    // Stops the test on a mismatch, since the loop and the checks after it index into joined.
    ASSERT_EQ(joined.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Describe(joined[i]), expected[i]) << "command " << i;
    // Describe hides the kind, yet the kind decides how a value is written as code. A number with
    // a point is Decimal, one without is Integer, and a bare word such as JumpToLabel is
    // EnumMember.
    EXPECT_EQ(joined[6][1].Value.Kind, ValueKind::Decimal);
    EXPECT_EQ(joined[6][2].Value.Kind, ValueKind::Integer);
    EXPECT_EQ(joined[4][0].Value.Kind, ValueKind::EnumMember);
}

// One stage and text pair and the beginning of the message it must produce.
struct FaultCase {
    const char* Stage;
    const char* Text;
    const char* Fault;
};

TEST(EpisodeGenTest, EveryFaultStopsTheGeneratorWithItsFileAndLine)
{
    // Command indices count from 0 and file lines from 1, so a stage of "0 Say" and "2 Say" fails
    // at E.stage:2, where index 1 was expected. The message names the file to mend: a line without
    // a text is reported in the stage, a text that does not fit its command in the text file.
    const FaultCase cases[] = {
        // stage file
        {"0 Say\n2 Say\n", "0\t–\ta\n2\t–\tb\n", "E.stage:2: index 2 out of order: expected 1 (an index is missing)"},
        {"0 Say\n0 Say\n", "0\t–\ta\n", "E.stage:2: index 0 out of order: expected 1 (an index may stand only once)"},
        {"x Say\n", "", "E.stage:1: a command line must start with its decimal index, found \"x\""},
        {"0 Wait Duration=1 Duration=2\n", "", "E.stage:1: field Duration is given twice"},
        {"0 Wait Index=3\n", "", "E.stage:1: Index is set by the engine and never written"},
        {"0 Wait  Duration=1\n", "", "E.stage:1: items must be separated by exactly one space, with none at the end of the line"},
        {"0 Label LabelName=\"a\\n\"\n", "", "E.stage:1: in the text of LabelName only \\\" and \\\\ are escapes"},
        {"0 Label LabelName=\"a\n", "", "E.stage:1: the text of LabelName has no closing quote"},
        {"0 Wait Duration=.5\n", "", "E.stage:1: value \".5\" of Duration is no number, true/false, member name or quoted text"},
        {"0 Say Content=\"hi\"\n", "0\t–\ta\n", "E.stage:1: Content of Say is a story text: write it in the text file"},
        {"0 Wait Tags=\"开心\"\n", "", "E.stage:1: Tags annotates lines of dialogue (Say) only"},
        {"0 Label LabelName=@\n", "", "E.stage:1: @ stands only for the Name of a Say"},
        {"0 Say\n1 Say\n", "0\t–\ta\n", "E.stage:2: line 1 has no text in "},
        {"0 AddChoice\n", "", "E.stage:1: ChoiceText of AddChoice 0 has no line in "},
        {"0 Say\r\n", "0\t–\ta\n", "E.stage:1: holds a carriage return; use LF line ends"},
        {"\xEF\xBB\xBF" "0 Say\n", "0\t–\ta\n", "E.stage:1: starts with a byte-order mark; save it as plain UTF-8"},
        {"0 Say Name=\"\xC3\"\n", "", "E.stage:1: is not valid UTF-8"},
        // text file
        {"0 Say Name=\"Nerith\"\n", "0\tCorvel\ta\n", "E.text:1: line 0 is spoken by \"Nerith\", but its key is \"Corvel\""},
        {"0 Say\n", "0\tNerith\ta\n", "E.text:1: line 0 is narration (no Name): its key must be – (en dash), not \"Nerith\""},
        {"0 Say Name=@\n", "0\t–\ta\n", "E.text:1: line 0 is spoken (Name=@): its key must be the speaker's label"},
        {"0 Say\n", "0\t–\ta\n0\t–\tb\n", "E.text:2: line 0 has a second text"},
        {"0 Wait\n", "0\t–\ta\n", "E.text:1: command 0 is a Wait, which has no story text"},
        {"0 Say\n", "0\t–\t说\"好\"\n", "E.text:1: the text holds an ASCII double quote or a backslash; use full-width punctuation"},
        {"0 Say\n1 Say\n", "1\t–\ta\n0\t–\tb\n", "E.text:2: index 0 comes after 1: the lines must be in increasing index order"},
        {"0 Say\n", "0\t–\ta\n1\t–\tb\n", "E.text:2: index 1 is past the last command (0)"},
        {"0 Say\n", "0 – a\n", "E.text:1: expected <index> TAB <key> TAB <text>"},
        {"0 Say\n", "0\t–\ta\tb\n", "E.text:1: the text holds a TAB"},
        {"0 Say\n", "0\t–\t\n", "E.text:1: the text is empty"},
        {"0 AddChoice\n", "0\tChoiceText\ta\n0\tChoiceText\tb\n", "E.text:2: ChoiceText of command 0 is given twice"},
        {"0 AddChoice\n", "0\tContent\ta\n", "E.text:1: \"Content\" is no story text of AddChoice 0"},
        {"0 AddMessage Length=2\n", "0\tContent\t三个字\n", "E.text:1: message 0 must be 2 characters (UTF-16 units) long, not 3"},
        {"0 Say Tags=\"开心\"\n", "0\t–\t好<pose=开心>\n", "E.text:1: line 0: the pose tag 开心 must open the text"},
        {"0 Say\n", "0\t–\t<pose=开心>好\n", "E.text:1: line 0: pose tags 开心 where the stage lists none"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.Fault);
        EpisodeFiles files;
        // Starts empty for each case, so a pair that joins without a fault leaves it empty and
        // fails the check below.
        std::string fault;
        files.Join(c.Stage, c.Text, fault);
        // Only the beginning is compared, because some messages end with the text file's full
        // path, which holds the temporary folder's name.
        EXPECT_TRUE(fault.starts_with(c.Fault)) << fault;
    }
}

TEST(EpisodeGenTest, PoseTagsMustStandWhereTheAnnotationPutsThem)
{
    // Tags without a value means the stage has no annotation; Fault without a value means the text
    // is accepted.
    struct TagCase {
        const char* Text;
        std::optional<std::string> Tags;
        std::optional<std::string> Fault;
    };
    // In the annotation a comma separates poses, and a leading … marks a tag that stands later in
    // the text. "正常,…生气" thus wants 正常 at the start and 生气 after some words. Two tags in a row at
    // the start both count as opening the text, so "正常,生气" accepts them. Order matters as well as
    // the names.
    const TagCase cases[] = {
        {"好。", std::nullopt, std::nullopt},
        {"<pose=开心>好。", "开心", std::nullopt},
        {"<pose=正常>好，<pose=生气>不好。", "正常,…生气", std::nullopt},
        {"<pose=正常><pose=生气>好。", "正常,生气", std::nullopt},
        {"嗯……<pose=尴尬>", "…尴尬", std::nullopt},
        {"<pose=尴尬>嗯。", "…尴尬", "the pose tag 尴尬 must stand later in the text, not at its start"},
        {"<pose=生气>好，<pose=正常>不好。", "正常,…生气", "pose tags 生气,正常 where the stage lists 正常,生气"},
        {"<pose=开心>好。", "开心,…微笑", "pose tags 开心 where the stage lists 开心,微笑"},
        {"<pose=开心好。", "开心", "a pose tag is not closed with >"},
        {"<pose=>好。", "开心", "a pose tag has no pose name"},
        {"<pose 开心>好。", "开心", "a pose tag must read <pose=NAME>"},
        {"好。", "开心,", "the Tags annotation holds an empty pose name"},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(CheckPoseTags(c.Text, c.Tags), c.Fault);
    }
}

TEST(EpisodeGenTest, GeneratedCodeAppendsTheCommandsInPartsWithTheirStageLines)
{
    std::vector<StageCommand> commands;
    std::vector<std::vector<StageField>> fields;
    // Two full parts and one command over, so the last part holds a single command. The 301
    // expected below means 150 commands a part: 0 to 149, 150 to 299, and 300 alone.
    for (int i = 0; i < 2 * c_CommandsPerPart + 1; ++i) {
        // The last value is the stage line. Starting at 10 keeps it apart from the index, so a
        // writer that mixed the two up would fail.
        commands.push_back({i, "Wait", {}, 10 + i});
        fields.push_back({{"Duration", {ValueKind::Decimal, "0.5"}}, {"CanSkip", {ValueKind::Bool, "true"}}});
    }
    // A quote inside the text checks the escaping. WaitInput is given as text here to show that
    // the setter follows the value's kind and not the field's name.
    fields[0].push_back({"WaitInput", {ValueKind::Text, "a\"b"}});
    const std::map<std::string, std::string> headers = {{"Wait", "game/VNCore/Command/Wait/Wait.h"}};
    // The commands, fields and headers go in by pointer, so they must outlive the call, and the
    // change to commands[5] below is seen by the second call.
    const GeneratedCode code = WriteEpisodeCode({"EpisodeXX", "/src/EpisodeXX.stage", &commands, &fields, &headers});

    EXPECT_NE(code.Header.find("inline constexpr int c_CommandCount = 301;"), std::string::npos);
    EXPECT_NE(code.Header.find("c_Parts[])(CommandList&) = {Part0, Part1, Part2};"), std::string::npos);
    EXPECT_NE(code.Source.find("#include \"game/VNCore/Command/Wait/Wait.h\""), std::string::npos);
    // The #line directive makes the compiler report an error in a command at its line in the stage
    // file instead of in the generated source.
    EXPECT_NE(code.Source.find("#line 10 \"/src/EpisodeXX.stage\"\n    { [[maybe_unused]] auto& c = Add<Wait>(cl); "
                               "SetNumber(c.Duration, 0.5); SetBool(c.CanSkip, true); SetText(c.WaitInput, \"a\\\"b\"); }"),
              std::string::npos);
    EXPECT_NE(code.Source.find("#line 310 \"/src/EpisodeXX.stage\""), std::string::npos);
    // Command 300 opens the third part, and its stage line is 10 + 300 = 310.
    EXPECT_NE(code.Source.find("void Part2(CommandList& cl)\n{\n#line 310 "), std::string::npos);

    // This name has no entry in headers. The command's stage line is 10 + 5 = 15, which the
    // message must give.
    commands[5].Class = "Wiat";
    try {
        WriteEpisodeCode({"EpisodeXX", "/src/EpisodeXX.stage", &commands, &fields, &headers});
        ADD_FAILURE() << "an unknown class was accepted";
    } catch (const SourceError& error) {
        EXPECT_STREQ(error.what(), "/src/EpisodeXX.stage:15: \"Wiat\" is no command class");
    }
}

}  // namespace
}  // namespace EpisodeGen
