#pragma once
// The script a developer names on the command line: a script text file when the name is one,
// otherwise a script of the game's registry (a built-in episode or a "Script/" text resource).

#include <stdexcept>
#include <string>

#include "game/VNCore/Architecture/Model/ScriptModel.h"

namespace Oskelt::ScriptTool {

/// A name or file the tool cannot use; the message says which and why.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The commands of the script text file `name`, or of the registered script `name`. Throws
/// ToolError for a missing or unreadable file or an unknown name, and ScriptFormatError for a
/// text that does not read as a script.
CommandList LoadScript(const std::string& name);

/// The whole content of `path`; throws ToolError when it is missing or cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace Oskelt::ScriptTool
