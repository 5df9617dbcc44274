// The dialogue converter: the lines it takes from a command list or plain text, and its three files.

#include "game/VNCore/VNScriptTool/DialogueConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Wait/Wait.h"
#include "game/Utils/Extension.h"
#include "game/VNScripts/Episode01.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "tests/tools/ToolTestSupport.h"

namespace Oskelt {
namespace {

// Feeds a dialogue converter with a command list or plain text, then checks the lines it holds and
// the files it writes. MakeSay builds the commands, and LinesOf copies the converter's lines into
// the local Line type so that a whole result compares in one step. The outputs write what the
// latest input left, so the file tests set the folder first and then call input before output. The
// last test gives no input itself and lets one frame of the runtime do the work.
std::shared_ptr<Say> MakeSay(Platform::NullableString name, Platform::NullableString content)
{
    auto say = std::make_shared<Say>();
    say->Name = std::move(name);
    say->Content = std::move(content);
    return say;
}

// Name is nullable because narration has no speaker, which the expectations state as nullptr.
struct Line {
    Platform::NullableString Name;
    std::string Text;
    bool operator==(const Line&) const = default;
};

std::vector<Line> LinesOf(const DialogueConverter& converter)
{
    std::vector<Line> lines;
    for (const auto& line : converter.Lines())
        lines.push_back({line.Name, line.Text});
    return lines;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Line's namespace. A
// failed comparison then shows a line as "Corvel" | text, or null | text without quotes.
void PrintTo(const Line& line, std::ostream* out)
{
    Platform::PrintTo(line.Name, out);
    *out << " | " << line.Text;
}

TEST(DialogueConverterTest, CommandListGivesOneLinePerSayWithoutPoseTags)
{
    DialogueConverter converter;
    // Five commands give four lines: the Wait adds none, while the Say with null content still
    // gives an empty one. Closed tags vanish even when their value is empty, but a tag with no
    // closing bracket stays in the text.
    converter.InputCommandList({MakeSay("Corvel", "早<pose=笑>上好<pose=>。<pose=未闭合"), std::make_shared<Wait>(),
                                MakeSay(nullptr, "（风声）"), MakeSay("母亲", nullptr), MakeSay("A", "a<pose=")});
    EXPECT_EQ(LinesOf(converter), (std::vector<Line>{{"Corvel", "早上好。<pose=未闭合"}, {nullptr, "（风声）"}, {"母亲", ""}, {"A", "a<pose="}}));

    converter.InputCommandList({});
    EXPECT_TRUE(converter.Lines().empty());  // every input replaces the lines
}

TEST(DialogueConverterTest, TextLinesSplitTheSpeakerAtTheOpeningQuoteAfterTheFirstCharacter)
{
    DialogueConverter converter;
    // A quote at the very start leaves the name null, and later quotes belong to the text. The
    // blank line in the middle counts as a line; the final line break adds none.
    converter.InputTXT("Corvel「早上好。」\r\n「没有名字的一句」\n旁白没有引号\n\n母亲「一「二」\n");
    EXPECT_EQ(LinesOf(converter), (std::vector<Line>{{"Corvel", "「早上好。」"},
                                                     {nullptr, "「没有名字的一句」"},
                                                     {nullptr, "旁白没有引号"},
                                                     {nullptr, ""},
                                                     {"母亲", "「一「二」"}}));
    converter.InputTXT("最后一行没有换行");
    EXPECT_EQ(LinesOf(converter), (std::vector<Line>{{nullptr, "最后一行没有换行"}}));
}

TEST(DialogueConverterTest, WritesVoiceFileNamesCodeAndCsvIntoItsFolder)
{
    TestSupport::TempFolder folder;
    DialogueConverter converter;
    converter.OutputFolder = folder.Path;
    converter.InputTXT("Corvel「他说：\"a/b\\c?\"，好吗」\n一句, 带逗号的旁白\n");

    converter.OutputVoiceFileName();
    converter.OutputCode();
    converter.OutputCSV();
    EXPECT_EQ(TestSupport::ReadText(folder.Path / "VoiceFileName.txt"), "「他说：abc，好吗」\n一句, 带逗号的旁白\n");
    EXPECT_EQ(TestSupport::ReadText(folder.Path / "Code.txt"),
              "cl.Add(new Say(){Name=\"Corvel\",Content=\"「他说：\\\"a/b\\\\c?\\\"，好吗」\"});\n"
              "cl.Add(new Say(){Content=\"一句, 带逗号的旁白\"});\n");
    EXPECT_EQ(TestSupport::ReadText(folder.Path / "CSV.csv"), "Corvel,「他说：\"a/b\\c?\"，好吗」\n,一句, 带逗号的旁白\n");

    converter.InputTXT("第二次");
    converter.OutputCSV();
    EXPECT_EQ(TestSupport::ReadText(folder.Path / "CSV.csv"), ",第二次\n");  // replaced, not appended
}

TEST(DialogueConverterTest, OnItsFirstFrameWritesTheFirstEpisodesVoiceFileNames)
{
    TestSupport::TempFolder folder;
    Platform::Runtime core;
    auto* converter = Platform::GameObject::Create("DialogueConverter")->AddComponent<DialogueConverter>();
    converter->OutputFolder = folder.Path;
    core.RunFrame(1.0 / 60);

    // One line per Say of the first episode, each its raw text with the file-name specials removed.
    std::string expected;
    Episode01 episode;
    for (const auto& command : episode.GetCommands())
        if (auto* say = dynamic_cast<Say*>(command.get()))
            expected += Extension::DeleteSpecialCharacters(say->GetRawText()) + "\n";
    EXPECT_EQ(TestSupport::ReadText(folder.Path / "VoiceFileName.txt"), expected);
    // The first frame writes the voice names but not the code file.
    EXPECT_FALSE(std::filesystem::exists(folder.Path / "Code.txt"));
}

}  // namespace
}  // namespace Oskelt
