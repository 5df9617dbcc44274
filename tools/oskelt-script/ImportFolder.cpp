/*
 * Fills a GameCreatorLoader from five JSON files in one folder and returns the code it generates;
 * four are handed over as raw text, and only KeyDatas.json is parsed here.
 */
#include "tools/oskelt-script/ImportFolder.h"

#include <filesystem>

#include "game/GameCreatorConverter/GameCreatorLoader.h"
#include "platform/Json/Json.h"
#include "tools/oskelt-script/ScriptSource.h"

namespace Oskelt::ScriptTool {

std::string ImportFolderToCode(const std::string& folder)
{
    const std::filesystem::path root(folder);
    auto read = [&](const char* name) { return ReadWholeFile((root / name).string()); };

    GameCreatorLoader loader;
    loader.GCCommand3001 = read("GCCommand3001.json");
    loader.GCCommand3002 = read("GCCommand3002.json");
    loader.GCCommand3003 = read("GCCommand3003.json");
    loader.GCScriptAsset = read("GCScript.json");
    // A parse that yields no value becomes an empty key list, while malformed JSON is rethrown as
    // an import error that names the file.
    try {
        loader.KeyDatas = Platform::FromJson<std::vector<ConvertKeyData>>(read("KeyDatas.json")).value_or(std::vector<ConvertKeyData>{});
    } catch (const Platform::JsonError& error) {
        throw GameCreatorImportError(std::string("KeyDatas.json: ") + error.what());
    }
    return loader.ImportToCode();
}

}  // namespace Oskelt::ScriptTool
