#pragma once
// A development component that turns a script laid out in the outside authoring tool into engine
// commands: the stage moves of its entries (background, character and camera positions,
// rotations, opacity, background pictures and change times) become ModifyBackGround,
// ModifyCharacter and ModifyCamera behind a fixed opening that sets up a scene, an output, a
// camera and the stage objects. When it wakes it logs the result as generated command-list code
// for a developer to paste into an episode; it plays nothing itself.
//
// The tool places objects in pixels of a 1600 x 900 stage with y down; the engine in world units
// of 100 pixels with y up. Depth 100 is the stage plane; the tool's time counts frames at 30 a second.

#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameCreatorConverter/ConvertKeyData.h"
#include "game/GameCreatorConverter/GCCommand.h"
#include "game/GameCreatorConverter/GCScript.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "platform/Core/Component.h"
#include "platform/Json/Dictionary.h"

namespace Oskelt {

/// An export, definition or key table that cannot be converted; the message names the place.
class GameCreatorImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameCreatorLoader : public Platform::Component {
public:
    /// JSON text of the command definition registered under command ID "40001".
    std::string GCCommand3001;
    /// JSON text of the command definition registered under command ID "40002".
    std::string GCCommand3002;
    /// JSON text of the command definition registered under command ID "40003".
    std::string GCCommand3003;
    /// How the tool's stage objects map to engine keys.
    std::vector<ConvertKeyData> KeyDatas;
    /// JSON text of the exported script.
    std::string GCScriptAsset;

    /// Reads the three definitions and registers the key table; throws GameCreatorImportError
    /// for malformed JSON or a GCKey given twice.
    void SetUp();
    /// The fixed opening, one Add command per key that is not "bg", then a modify command per
    /// stage move of the script's entries. Needs SetUp. Throws GameCreatorImportError for an
    /// entry without a command ID or attributes, or a number it lacks or cannot read.
    CommandList ConvertToCommandList(const GCScript& gcScript) const;
    /// SetUp, then the exported script converted and written as generated code.
    std::string ImportToCode();

protected:
    /// Logs ImportToCode() as information.
    void Awake() override;

private:
    Platform::Dictionary<std::string, GCCommand> m_GCCommandDict;
    Platform::Dictionary<std::string, ConvertKeyData> m_KeyDict;
};

}  // namespace Oskelt
