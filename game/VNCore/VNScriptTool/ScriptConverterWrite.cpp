// The writing direction of ScriptConverter: generated code and the listing.

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/VNScriptTool/CodeStringLiteral.h"
#include "game/VNCore/VNScriptTool/CommandRegistry.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "game/VNCore/VNScriptTool/ScriptFieldText.h"
#include "game/VNCore/VNScriptTool/StringEscape.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

namespace {

// Finds the registry entry for a command. `position` is the 0-based list index and serves only the
// error messages; null is rejected before typeid dereferences the pointer.
const CommandClassInfo& ClassOf(const CommandBase* command, std::size_t position)
{
    if (command == nullptr)
        throw std::invalid_argument("第 " + Platform::FormatInt(static_cast<std::int64_t>(position)) + " 条命令为空");
    const CommandClassInfo* info = CommandRegistry::Find(typeid(*command));
    if (info == nullptr)
        throw std::invalid_argument("第 " + Platform::FormatInt(static_cast<std::int64_t>(position)) +
                                    " 条命令的类型不是脚本命令: " + typeid(*command).name());
    return *info;
}

// Appends "name = value" as source code. `text` is the field's default text, so a bool arrives as
// "True" or "False" and is lower-cased, and a float such as "1" becomes "1f".
void AppendAssignment(std::string& out, std::string_view name, ScriptFieldKind kind, const std::string& text)
{
    out += name;
    out += " = ";
    switch (kind) {
    case ScriptFieldKind::String: out += QuoteCodeString(text); break;
    case ScriptFieldKind::Bool: out += text == "True" ? "true" : "false"; break;
    case ScriptFieldKind::Float:
        out += text;
        out += 'f';
        break;
    case ScriptFieldKind::Other: out += text; break;
    }
}

}  // namespace

// Looks up each command's class and writes one object initializer per line. A null or unregistered
// command throws, and the lines built so far are lost with the local string.
std::string ScriptConverter::ToCSharpCode(const CommandList& list)
{
    std::string code;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CommandClassInfo& info = ClassOf(list[i].get(), i);
        // Runs parallel to FieldNames and FieldKinds: the same index means the same field in all
        // three.
        const std::vector<std::optional<std::string>> texts = info.FieldTexts(*list[i]);
        code += "cl.Add(new ";
        code += info.ClassName;
        code += "() {";
        for (std::size_t field = 0; field < texts.size(); ++field) {
            // A null string or absent number is left out of the initializer; an empty string does
            // have a text and is written as a quoted value.
            if (!texts[field])
                continue;
            AppendAssignment(code, info.FieldNames[field], info.FieldKinds[field], *texts[field]);
            if (field + 1 < texts.size())
                code += ", ";
        }
        code += "});\n";
    }
    return code;
}

// Uses the same class lookup and field texts as ToCSharpCode, but keeps every field, so each line
// of a class has the same columns.
std::string ScriptConverter::Serialize(const CommandList& list)
{
    std::string listing;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CommandClassInfo& info = ClassOf(list[i].get(), i);
        const std::vector<std::optional<std::string>> texts = info.FieldTexts(*list[i]);
        listing += info.ClassName;
        listing += StringEscape::Sepr;
        for (std::size_t field = 0; field < texts.size(); ++field) {
            if (field > 0)
                listing += StringEscape::Sepr;
            listing += info.FieldNames[field];
            listing += '=';
            // Only the value is escaped: "a,b" is listed as "a~,b". A null value and an empty
            // string both end at the "=".
            if (texts[field])
                listing += StringEscape::SerializeString(*texts[field]);
        }
        listing += '\n';
    }
    Platform::Log::Info(listing);
    return listing;
}

}  // namespace Oskelt
