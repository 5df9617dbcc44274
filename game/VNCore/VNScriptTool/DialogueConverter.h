#pragma once
// A development component that pulls the dialogue out of a script and writes it to text files:
// the voice-file names for recording, ready-made Say lines and a plain CSV. On its first frame it
// converts Episode 1 and writes its voice-file names. Nothing in play uses it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "platform/Core/Component.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class DialogueConverter : public Platform::Component {
public:
    /// One line of dialogue: its speaker (null or empty: none) and its text.
    struct TempDialogue {
        Platform::NullableString Name;
        std::string Text;
    };

    /// The folder the files are written to (it must exist); the application's own folder by default.
    std::filesystem::path OutputFolder;

    DialogueConverter();

    /// Replaces the lines by one per Say of `cl`, in order: its Name and its text without pose tags.
    void InputCommandList(const CommandList& cl);
    /// Replaces the lines by one per line of `txt`: a "「" after the first character splits the
    /// speaker from the text (which keeps the "「"); otherwise the whole line is text without a
    /// speaker. CR LF line ends count as line ends; a final line end starts no empty line.
    void InputTXT(std::string_view txt);

    /// Writes "VoiceFileName.txt": every text without the characters file names may not hold, one a line.
    void OutputVoiceFileName() const;
    /// Writes "Code.txt": a code line building a Say for every line, the texts quoted as code literals.
    void OutputCode() const;
    /// Writes "CSV.csv": "speaker,text" a line (empty speaker when none), unquoted.
    void OutputCSV() const;

    /// The lines the last input gave.
    const std::vector<TempDialogue>& Lines() const { return m_TempData; }

protected:
    void Start() override;

private:
    void WriteOutput(std::string_view fileName, std::string_view text) const;

    std::vector<TempDialogue> m_TempData;
};

}  // namespace Oskelt
