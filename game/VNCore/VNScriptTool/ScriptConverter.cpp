/*
 * Turns script text into a list of command objects. The text is cut into numbered lines, then the
 * class names are looked up, and only after that are commands created and their fields set from
 * the split values. The lines are views into the caller's text, so it must stay alive for the
 * whole call. An unknown class, a bad escape or a rejected value ends the call with an error that
 * carries the line number.
 */
#include "game/VNCore/VNScriptTool/ScriptConverter.h"

#include <exception>
#include <vector>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/VNScriptTool/CommandRegistry.h"
#include "game/VNCore/VNScriptTool/StringEscape.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

namespace {

struct ScriptLine {
    int Number = 0;
    std::string_view TypeName;
    std::string_view Values;
    // Null until Deserialize has looked up TypeName; its second loop dereferences it without a
    // test.
    const CommandClassInfo* Class = nullptr;
};

std::string Where(std::string_view scriptName, int line)
{
    std::string where = "脚本";
    if (!scriptName.empty())
        where += " " + std::string(scriptName);
    where += " 第 " + Platform::FormatInt(line) + " 行";
    return where;
}

// The lines that hold ":", split at their first ":"; line ends are CR LF, CR or LF.
std::vector<ScriptLine> SplitLines(std::string_view raw)
{
    std::vector<ScriptLine> lines;
    int number = 1;
    std::size_t start = 0;
    // "<=" lets an empty text, or one that ends in a line break, take one last pass over an empty
    // line, which holds no ":" and adds nothing.
    while (start <= raw.size()) {
        std::size_t end = raw.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = raw.size();
        const std::string_view line = raw.substr(start, end - start);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            lines.push_back({number, line.substr(0, colon), line.substr(colon + 1), nullptr});
        if (end == raw.size())
            break;
        // Steps over CR LF as one break: in "A:1\r\nB:2" the first line ends at 3 and the next
        // starts at 5.
        start = end + (raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n' ? 2 : 1);
        // Ignored lines count too, so reported numbers match the text.
        ++number;
    }
    return lines;
}

}  // namespace

CommandList ScriptConverter::Deserialize(std::string_view raw, std::string_view scriptName)
{
    constexpr std::string_view c_ByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first line's class name.
    if (raw.substr(0, c_ByteOrderMark.size()) == c_ByteOrderMark)
        raw.remove_prefix(c_ByteOrderMark.size());

    std::vector<ScriptLine> lines = SplitLines(raw);
    // Every class name is checked before any command is made.
    for (ScriptLine& line : lines) {
        line.Class = CommandRegistry::Find(line.TypeName);
        if (line.Class == nullptr)
            throw ScriptFormatError(line.Number, Where(scriptName, line.Number) + ": 未知的命令类型 " + std::string(line.TypeName));
    }

    CommandList commands;
    commands.reserve(lines.size());
    for (const ScriptLine& line : lines) {
        const CommandClassInfo& info = *line.Class;
        std::shared_ptr<CommandBase> command = info.Create();
        // Added before its values are read, so a line with a wrong value count still holds its
        // position in the list.
        commands.push_back(command);

        std::vector<std::string> parts;
        try {
            parts = StringEscape::SplitWithEscape(line.Values);
        } catch (const std::exception& error) {
            throw ScriptFormatError(line.Number, Where(scriptName, line.Number) + " " + std::string(info.TypeName) + ": " + error.what());
        }
        // The split gives at least one part, so "X:" with nothing after the colon counts as one
        // empty value.
        if (parts.size() != info.FieldNames.size()) {
            Platform::Log::Info(Platform::FormatInt(static_cast<std::int64_t>(info.FieldNames.size())));
            Platform::Log::Info(Platform::FormatInt(static_cast<std::int64_t>(parts.size())));
            Platform::Log::Warning("好像有问题");
            continue;
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].empty())
                continue;
            try {
                info.SetField(*command, i, parts[i]);
            } catch (const std::exception& error) {
                throw ScriptFormatError(line.Number, Where(scriptName, line.Number) + " " + std::string(info.TypeName) + " 的字段 " +
                                                         std::string(info.FieldNames[i]) + ": " + error.what());
            }
        }
    }
    return commands;
}

std::shared_ptr<ScriptModel> ScriptConverter::DeserializeScript(const std::string& name, std::string_view raw)
{
    return std::make_shared<ScriptModel>(name, Deserialize(raw, name));
}

}  // namespace Oskelt
