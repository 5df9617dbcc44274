/*
 * Collects dialogue lines from a command list or from plain text, then writes them out in three
 * text forms. Both inputs replace m_TempData and the outputs only read it, so an input must run
 * first, or the output text is empty. One input can serve several outputs.
 */
#include "game/VNCore/VNScriptTool/DialogueConverter.h"

#include "game/Managers/Static/AtomicFile.h"
#include "game/Utils/Extension.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/VNScriptTool/CodeStringLiteral.h"
#include "game/VNScripts/Episode01.h"
#include "platform/App/AppFolders.h"

namespace Oskelt {

namespace {

// Treats null and empty names alike; the outputs check it before they call Value() on the name.
bool HasSpeaker(const DialogueConverter::TempDialogue& line) { return !Platform::IsNullOrEmpty(line.Name); }

}  // namespace

DialogueConverter::DialogueConverter() : OutputFolder(Platform::AppFolders::ApplicationDataPath()) {}

void DialogueConverter::Start()
{
    Episode01 episode;
    InputCommandList(episode.GetCommands());
    OutputVoiceFileName();
}

// Commands other than Say, and null entries, fail the cast and are skipped. Name and text are
// stored in the lines themselves, so Start can let its episode go.
void DialogueConverter::InputCommandList(const CommandList& cl)
{
    m_TempData.clear();
    for (const auto& command : cl)
        if (auto* say = dynamic_cast<Say*>(command.get()))
            m_TempData.push_back({say->Name, say->GetRawText()});
}

// For "Anna「Hi」\r\n" the CR is dropped first, then the line splits into the name "Anna" and the
// text "「Hi」". A blank line in the middle still becomes an entry with empty text.
void DialogueConverter::InputTXT(std::string_view txt)
{
    constexpr std::string_view c_NameEnd = "「";
    m_TempData.clear();
    std::size_t start = 0;
    while (start < txt.size()) {
        std::size_t end = txt.find('\n', start);
        if (end == std::string_view::npos)
            end = txt.size();
        std::string_view line = txt.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Only the first bracket splits. At position 0 there is no name before it, so the line
        // stays whole.
        const std::size_t nameEnd = line.find(c_NameEnd);
        if (nameEnd != std::string_view::npos && nameEnd > 0)
            m_TempData.push_back({std::string(line.substr(0, nameEnd)), std::string(line.substr(nameEnd))});
        else
            m_TempData.push_back({nullptr, std::string(line)});
        // Steps over the line feed. Without one, `end` is the size, so `start` passes it and the
        // loop stops.
        start = end + 1;
    }
}

void DialogueConverter::OutputVoiceFileName() const
{
    std::string text;
    for (const TempDialogue& line : m_TempData) {
        text += Extension::DeleteSpecialCharacters(line.Text);
        text += '\n';
    }
    WriteOutput("VoiceFileName.txt", text);
}

// Speaker "Anna" with text "Hi" gives cl.Add(new Say(){Name="Anna",Content="Hi"}); and without a
// speaker the Name part is left out.
void DialogueConverter::OutputCode() const
{
    std::string text;
    for (const TempDialogue& line : m_TempData) {
        text += "cl.Add(new Say(){";
        if (HasSpeaker(line))
            text += "Name=" + QuoteCodeString(line.Name.Value()) + ",";
        text += "Content=" + QuoteCodeString(line.Text) + "});\n";
    }
    WriteOutput("Code.txt", text);
}

void DialogueConverter::OutputCSV() const
{
    std::string text;
    for (const TempDialogue& line : m_TempData) {
        if (HasSpeaker(line))
            text += line.Name.Value();
        // Written even without a speaker, so such a row begins with the comma.
        text += ',';
        text += line.Text;
        text += '\n';
    }
    WriteOutput("CSV.csv", text);
}

void DialogueConverter::WriteOutput(std::string_view fileName, std::string_view text) const
{
    WriteFileAtomically(OutputFolder / fileName, text);
}

}  // namespace Oskelt
