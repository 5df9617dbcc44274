#pragma once
// The stage file: one command per line, "<index> <Class>" and then " Field=Value" items.
// Values are "quoted text" (only \" and \\ escaped), bare numbers, true/false, an enumeration
// member's name, or @ (a speaker name taken from the text file).

#include <string>
#include <vector>

namespace EpisodeGen {

enum class ValueKind { Text, Integer, Decimal, Bool, EnumMember, FromTextKey };

struct StageValue {
    ValueKind Kind = ValueKind::Text;
    /// The text unescaped, the number or member as written, "true"/"false", or "@".
    std::string Text;
};

struct StageField {
    std::string Name;
    StageValue Value;
};

struct StageCommand {
    int Index = 0;
    std::string Class;
    std::vector<StageField> Fields;
    /// Line in the stage file.
    int Line = 0;

    /// The field named `name`, or null.
    const StageField* Find(const std::string& name) const;
};

/// Reads and checks the stage file: syntax, each field once, indices 0 to N-1 in order.
/// Throws SourceError with the line of the first fault.
std::vector<StageCommand> ReadStageFile(const std::string& path);

}  // namespace EpisodeGen
