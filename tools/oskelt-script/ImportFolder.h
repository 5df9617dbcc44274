#pragma once
// An export folder of the authoring tool as the importer reads it: the exported script
// "GCScript.json", the three command definitions "GCCommand3001.json" to "GCCommand3003.json"
// (registered under "40001" to "40003") and the key table "KeyDatas.json" (a list of
// {"GCKey", "Type", "VNKey", "VNCharacterID"}).

#include <string>

namespace Oskelt::ScriptTool {

/// The generated code of the script exported in `folder`; throws ToolError for a missing file and
/// GameCreatorImportError for one that cannot be converted.
std::string ImportFolderToCode(const std::string& folder);

}  // namespace Oskelt::ScriptTool
