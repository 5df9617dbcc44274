/*
 * Converts an exported script of the authoring tool into the engine's command list and logs that
 * as C# code. SetUp parses the three command definitions and indexes the stage objects;
 * ConvertToCommandList then emits a fixed opening, the add commands of the stage objects and a
 * modify command for the entries it recognises. An Entry joins exported attributes with their
 * definition, so that the converters can ask for values by variable name instead of attribute ID.
 * Malformed input ends the import with a GameCreatorImportError, while entries with an unknown
 * command or object are skipped.
 */
#include "game/GameCreatorConverter/GameCreatorLoader.h"

#include <optional>
#include <string_view>

#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

namespace {

// Scene and output share the text "main" but are separate keys, passed to different fields.
constexpr std::string_view c_SceneKey = "main";
constexpr std::string_view c_OutputKey = "main";
constexpr std::string_view c_CameraKey = "camera";
constexpr float c_PixelsPerUnit = 100;
constexpr float c_StageCentreX = 800;
constexpr float c_StageCentreY = 450;
constexpr float c_StageDepth = 100;
constexpr float c_FramesPerSecond = 30;

std::string Number(std::size_t value) { return Platform::FormatInt(static_cast<std::int64_t>(value)); }

template <class T>
T ReadJson(std::string_view text, std::string_view source)
{
    // Both a parse error and a null document leave as GameCreatorImportError, prefixed with
    // `source`, so the message tells which text was at fault.
    try {
        std::optional<T> value = Platform::FromJson<T>(text);
        if (!value)
            throw GameCreatorImportError(std::string(source) + ": 内容为 null");
        return std::move(*value);
    } catch (const Platform::JsonError& error) {
        throw GameCreatorImportError(std::string(source) + ": " + error.what());
    }
}

// One exported entry while it is converted: where it stands, its command and its attributes.
class Entry {
public:
    Entry(std::string place, std::string commandId, const GCCommand& command, const Platform::Json& attributes)
        : m_Place(std::move(place)), m_CommandId(std::move(commandId)), m_Command(command), m_Attributes(attributes)
    {
    }

    // The value (as text) of the first attribute whose variable name is `name`; none when no
    // attribute of the entry has it.
    std::optional<std::string> GetValue(std::string_view name) const
    {
        // Translates the ID of each exported member to its name and compares that, so members
        // without a definition are passed over.
        for (const auto& [attributeId, value] : m_Attributes.items()) {
            const std::optional<std::string_view> varName = FindName(attributeId);
            if (varName && *varName == name)
                return Platform::JsonValueText(value);
        }
        return std::nullopt;
    }

    // The attribute `name` read as a number, locale-free.
    float GetNumber(std::string_view name) const
    {
        const std::optional<std::string> text = GetValue(name);
        // An absent attribute and one that is not a number give different messages; neither falls
        // back to 0, which would misplace the object without notice.
        if (!text)
            throw GameCreatorImportError(m_Place + "（命令 " + m_CommandId + "）缺少数值属性 \"" + std::string(name) + "\"");
        const std::optional<float> number = Platform::ParseFloat(*text);
        if (!number)
            throw GameCreatorImportError(m_Place + "（命令 " + m_CommandId + "）的属性 \"" + std::string(name) +
                                         "\" 不是数字: \"" + *text + "\"");
        return *number;
    }

private:
    // The variable name behind attribute `attributeId` in the first block of the definition.
    std::optional<std::string_view> FindName(std::string_view attributeId) const
    {
        // front() relies on SetUp having refused definitions without blocks. The returned view
        // points into the definition, so it holds only while that stays unchanged.
        for (const BlockAttrsItem& item : m_Command.blockList.front().blockAttrs)
            if (item.attr.id == attributeId)
                return std::string_view(item.attr.varName);
        return std::nullopt;
    }

    std::string m_Place;
    std::string m_CommandId;
    // References, not copies: the definition lives in the loader's dictionary and the attributes
    // in the script, and both must outlive the Entry.
    const GCCommand& m_Command;
    const Platform::Json& m_Attributes;
};

// The bare picture name: the part after the last "/", then without what follows its last ".".
std::string PictureName(std::string_view image)
{
    // The folder part goes first, so that a dot in a folder name is not mistaken for the
    // extension: "v1.2/sky" gives "sky", and "bg/night.v2.png" gives "night.v2".
    if (const std::size_t slash = image.rfind('/'); slash != std::string_view::npos)
        image.remove_prefix(slash + 1);
    if (const std::size_t dot = image.rfind('.'); dot != std::string_view::npos)
        image = image.substr(0, dot);
    return std::string(image);
}

std::string CommandIdOf(const std::vector<Platform::Json>& entry, const std::string& place)
{
    // A number or a text will do, as the ID is turned into text to match the dictionary's keys.
    // The emptiness test has to come first, since reading entry[0] of an empty list is undefined.
    if (entry.empty() || !(entry[0].is_string() || entry[0].is_number()))
        throw GameCreatorImportError(place + ": 缺少命令 ID（元素 0 应为数字或文本）");
    return Platform::JsonValueText(entry[0]);
}

template <class TModify>
void SetStagePlacement(TModify& command, const Entry& entry)
{
    // Shifts the origin to the stage centre and flips Y and rotation: dpX 1000 gives 2, dpY 250
    // gives 2, dpZ 110 gives 2000 and rotation 30 gives -30. Opacity passes unchanged.
    command.PosX = (entry.GetNumber("dpX") - c_StageCentreX) / c_PixelsPerUnit;
    command.PosY = (c_StageCentreY - entry.GetNumber("dpY")) / c_PixelsPerUnit;
    command.PosZ = (entry.GetNumber("dpZ") - c_StageDepth) / 5 * 1000;
    command.RotZ = -entry.GetNumber("rotation");
    command.ColorA = entry.GetNumber("opacity");
}

std::shared_ptr<CommandBase> ConvertCamera(const Entry& entry)
{
    auto command = std::make_shared<ModifyCamera>();
    command->VNCameraKey = c_CameraKey;
    // Camera positions are scaled without subtracting the stage centre: cameraX 150 gives 1.5 and
    // cameraY 150 gives -1.5. Z is taken as it is.
    command->PosX = entry.GetNumber("cameraX") / c_PixelsPerUnit;
    command->PosY = entry.GetNumber("cameraY") / -c_PixelsPerUnit;
    command->PosZ = entry.GetNumber("cameraZ");
    command->RotZ = -entry.GetNumber("cameraRotation");
    return command;
}

std::shared_ptr<CommandBase> ConvertCharacter(const Entry& entry, const ConvertKeyData& key)
{
    auto command = std::make_shared<ModifyCharacter>();
    command->VNCharacterKey = key.VNKey;
    SetStagePlacement(*command, entry);
    return command;
}

std::shared_ptr<CommandBase> ConvertBackGround(const Entry& entry, const ConvertKeyData& key)
{
    auto command = std::make_shared<ModifyBackGround>();
    command->VNBackGroundKey = key.VNKey;
    SetStagePlacement(*command, entry);
    if (const std::optional<std::string> image = entry.GetValue("image"))
        command->FilePath = PictureName(*image);
    // The time is read only for timeType "1", so other entries may lack it and keep the command's
    // default duration. It counts frames: 45 becomes 1.5 seconds.
    if (const std::optional<std::string> timeType = entry.GetValue("timeType"); timeType && *timeType == "1")
        command->Duration = entry.GetNumber("time") / c_FramesPerSecond;
    return command;
}

void AddOpening(CommandList& list)
{
    auto defaultScene = std::make_shared<SetDefaultScene>();
    defaultScene->VNSceneKey = c_SceneKey;
    list.push_back(defaultScene);
    auto scene = std::make_shared<AddScene>();
    scene->SceneName = "Standard";
    scene->VNSceneKey = c_SceneKey;
    list.push_back(scene);
    auto output = std::make_shared<AddOutput>();
    output->OutputKey = c_OutputKey;
    list.push_back(output);
    auto sceneOutput = std::make_shared<SetSceneOutput>();
    sceneOutput->OutputKey = c_OutputKey;
    list.push_back(sceneOutput);
    auto sceneCamera = std::make_shared<SetSceneCamera>();
    // The same key that ConvertCamera writes, so camera entries address the camera set here.
    sceneCamera->VNCameraKey = c_CameraKey;
    list.push_back(sceneCamera);
}

// The stage object of one key, added transparent so the first move fades it in.
std::shared_ptr<CommandBase> AddStageObject(const ConvertKeyData& key)
{
    switch (key.Type) {
    case TargetType::BackGround: {
        auto command = std::make_shared<AddBackGround>();
        command->VNBackGroundKey = key.VNKey;
        command->ColorA = 0;
        return command;
    }
    case TargetType::Character: {
        auto command = std::make_shared<AddCharacter>();
        command->VNCharacterKey = key.VNKey;
        command->CharacterID = key.VNCharacterID;
        command->Alpha = 0;
        command->ColorA = 0;
        return command;
    }
    case TargetType::Image: {
        auto command = std::make_shared<AddImage>();
        command->VNImageKey = key.VNKey;
        return command;
    }
    }
    // Reached only by a Type outside the enumerators, which an enum with an int base can hold.
    // SetUp refuses those, but KeyDatas is read again here and may have changed since.
    throw GameCreatorImportError("GCKey \"" + key.GCKey + "\" 的 Type 不是 0、1 或 2");
}

}  // namespace

void GameCreatorLoader::SetUp()
{
    // Clearing first lets SetUp run again, as ImportToCode does on each call, without the keys of
    // the last run counting as duplicates.
    m_GCCommandDict.Clear();
    m_KeyDict.Clear();
    const std::pair<std::string_view, const std::string*> definitions[] = {
        {"40001", &GCCommand3001}, {"40002", &GCCommand3002}, {"40003", &GCCommand3003}};
    const std::string_view sources[] = {"GCCommand3001", "GCCommand3002", "GCCommand3003"};
    for (std::size_t i = 0; i < std::size(definitions); ++i) {
        GCCommand command = ReadJson<GCCommand>(*definitions[i].second, sources[i]);
        if (command.blockList.empty())
            throw GameCreatorImportError(std::string(sources[i]) + ": blockList 为空，找不到属性定义");
        m_GCCommandDict.Add(std::string(definitions[i].first), std::move(command));
    }
    for (std::size_t i = 0; i < KeyDatas.size(); ++i) {
        // Keys have to be unique, since an entry's passageID picks its stage object through this
        // dictionary.
        if (!m_KeyDict.TryAdd(KeyDatas[i].GCKey, KeyDatas[i]))
            throw GameCreatorImportError("KeyDatas[" + Number(i) + "]: GCKey \"" + KeyDatas[i].GCKey + "\" 重复");
        if (KeyDatas[i].Type != TargetType::BackGround && KeyDatas[i].Type != TargetType::Character &&
            KeyDatas[i].Type != TargetType::Image)
            throw GameCreatorImportError("KeyDatas[" + Number(i) + "]: Type 不是 0、1 或 2");
    }
}

// Needs SetUp first: with an empty definition dictionary each entry would be skipped, leaving only
// the opening and the stage objects.
CommandList GameCreatorLoader::ConvertToCommandList(const GCScript& gcScript) const
{
    CommandList list;
    AddOpening(list);
    // Add commands precede all entries, so a move finds its object already added, and following
    // KeyDatas keeps the configured order. The key "bg" gets no add command, though entries that
    // refer to it are still converted below.
    for (const ConvertKeyData& key : KeyDatas)
        if (key.VNKey != "bg")
            list.push_back(AddStageObject(key));

    if (gcScript.customCommands.empty())
        throw GameCreatorImportError("GCScript.customCommands 为空，没有脚本条目");
    const auto& entries = gcScript.customCommands.front();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string place = "GCScript.customCommands[0][" + Number(i) + "]";
        const std::string commandId = CommandIdOf(entries[i], place);
        const GCCommand* definition = m_GCCommandDict.Find(commandId);
        // Tested before the shape of the entry, so a command without a definition may lack the
        // attribute object.
        if (definition == nullptr)
            continue;
        if (entries[i].size() < 2 || !entries[i][1].is_object())
            throw GameCreatorImportError(place + "（命令 " + commandId + "）缺少属性对象（元素 1）");
        const Entry entry(place, commandId, *definition, entries[i][1]);

        const std::optional<std::string> passageId = entry.GetValue("passageID");
        // The missing passageID is what marks a camera entry; such an entry must then carry the
        // camera attributes, or GetNumber throws.
        if (!passageId) {
            list.push_back(ConvertCamera(entry));
            continue;
        }
        const ConvertKeyData* key = m_KeyDict.Find(*passageId);
        if (key == nullptr)
            continue;
        if (key->Type == TargetType::Character)
            list.push_back(ConvertCharacter(entry, *key));
        else if (key->Type == TargetType::BackGround)
            list.push_back(ConvertBackGround(entry, *key));
    }
    return list;
}

std::string GameCreatorLoader::ImportToCode()
{
    // Refreshes both dictionaries from the current texts and KeyDatas, which the conversion below
    // looks up.
    SetUp();
    const GCScript script = ReadJson<GCScript>(GCScriptAsset, "GCScriptAsset");
    return ScriptConverter::ToCSharpCode(ConvertToCommandList(script));
}

void GameCreatorLoader::Awake()
{
    Platform::Log::Info(ImportToCode());
}

}  // namespace Oskelt
