#pragma once
// The script text format: one command per line (lines end in CR LF, CR or LF; a line without ":"
// is ignored). Before the first ":" stands the command class's name as CommandRegistry knows it,
// after it one value per field in text-format order, separated by "," and escaped as
// StringEscape says; an empty value keeps the field's default.
//
//     Oskelt.Gameplay.Command.SetVariable:withvadek,Bool,true,
//     Oskelt.Gameplay.Command.If:withvadek==false,
//
// The script registry reads a text resource "Script/" + name through DeserializeScript.
//
// The other direction is for developers: ToCSharpCode writes the code lines that build a command
// list, Serialize a readable listing that names every field (not the positional format above).

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/VNCore/Architecture/Model/ScriptModel.h"

namespace Oskelt {

/// A script text that cannot be read: an unknown class name or a value its field cannot take.
class ScriptFormatError : public std::runtime_error {
public:
    /// An error on 1-based line `line`; `message` already names the line.
    ScriptFormatError(int line, const std::string& message) : std::runtime_error(message), m_Line(line) {}
    /// The 1-based line of the text where reading failed.
    int Line() const noexcept { return m_Line; }

private:
    int m_Line;
};

class ScriptConverter {
public:
    /// New commands for every line of `raw` that holds ":", in order (Index -1 until the script
    /// is set). A line with another number of values than its class has fields logs the two
    /// numbers and the warning "好像有问题" and keeps its defaults. Throws ScriptFormatError, whose
    /// message names `scriptName` (when given), the line and the class.
    static CommandList Deserialize(std::string_view raw, std::string_view scriptName = {});

    /// A script named `name` made of the commands of `raw` (see Deserialize).
    static std::shared_ptr<ScriptModel> DeserializeScript(const std::string& name, std::string_view raw);

    /// One code line per command that builds it again, every field set that is not null, `Index`
    /// last: cl.Add(new Wait() {Duration = 1f, CanSkip = false, WaitInput = false, Index = -1});
    /// Throws std::invalid_argument for a command of a class the registry does not know.
    static std::string ToCSharpCode(const CommandList& list);

    /// The listing: one line per command, "Wait,Duration=1,CanSkip=False,WaitInput=False,Index=-1",
    /// values escaped as in script text, nothing after "=" for a null value. Also logs it as
    /// information. Throws std::invalid_argument as ToCSharpCode does.
    static std::string Serialize(const CommandList& list);
};

}  // namespace Oskelt
