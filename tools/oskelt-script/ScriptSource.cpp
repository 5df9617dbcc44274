/*
 * Turns a name from the command line into a command list. LoadScript tries the name as a file
 * first, whose text ReadWholeFile fetches for the converter, and only then asks the script
 * registry. Names that look like paths stop before the registry, so a mistyped file gets a fitting
 * message.
 */
#include "tools/oskelt-script/ScriptSource.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/Managers/Static/ScriptManager.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"

namespace Oskelt::ScriptTool {

namespace {

// A name with a folder separator or an extension is meant as a file, never as a registry name.
bool LooksLikePath(const std::string& name)
{
    // "E01" is false here, "E01.txt" and "scripts/E01" are true.
    return name.find('/') != std::string::npos || std::filesystem::path(name).has_extension();
}

}  // namespace

std::string ReadWholeFile(const std::string& path)
{
    // With an error code the check does not throw on a file system error but returns false, which
    // ends in the same ToolError.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ToolError("no such file: " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ToolError("cannot open " + path);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw ToolError("cannot read " + path);
    return content;
}

CommandList LoadScript(const std::string& name)
{
    std::error_code error;
    // A file called "E01" in the working folder therefore hides the registered script E01.
    if (std::filesystem::is_regular_file(name, error))
        return ScriptConverter::Deserialize(ReadWholeFile(name), name);
    if (LooksLikePath(name))
        throw ToolError("no such script file: " + name);
    try {
        return ScriptManager::GetScript(name)->CommandList;
    } catch (const ScriptFormatError&) {
        // Passed on unchanged, ahead of the general handler, so a malformed script is not reported
        // as an unknown name.
        throw;
    } catch (const std::runtime_error& notFound) {
        throw ToolError("unknown script '" + name + "' (neither a registered script nor a file): " + notFound.what());
    }
}

}  // namespace Oskelt::ScriptTool
