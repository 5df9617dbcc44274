/*
 * Builds one description per script command class and finds it again by script name or by C++
 * type. Describe walks a class's field table and stores it with pointers to CreateCommand,
 * SetFieldOf and FieldTextsOf for that class, so a caller that holds only a CommandBase can still
 * make, fill and read it. All() builds the list on first use. Both Find overloads go through
 * TheLookup, whose maps point into that list, so the list must never change once built.
 */
#include "game/VNCore/VNScriptTool/CommandRegistry.h"

#include <type_traits>
#include <unordered_map>

#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/BackGround/RemoveBackGround.h"
#include "game/VNCore/Command/Camera/AddCamera.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Camera/Eyelid.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Camera/RemoveCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Character/RemoveCharacter.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ClearChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/JumpToIndex.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "game/VNCore/Command/DialogBox/HideDialogBox.h"
#include "game/VNCore/Command/DialogBox/ShowDialogBox.h"
#include "game/VNCore/Command/Exercise/StartExercise.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Image/RemoveImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Output/ModifyOutput.h"
#include "game/VNCore/Command/Output/RemoveOutput.h"
#include "game/VNCore/Command/Output/StartSplitScreen.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNCore/Command/Phone/OpenChat.h"
#include "game/VNCore/Command/Phone/OpenPhone.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/RemoveScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "game/VNCore/Command/ShowEpisodeCover.h"
#include "game/VNCore/Command/Sundrel/HideSundrel.h"
#include "game/VNCore/Command/Sundrel/ShowSundrel.h"
#include "game/VNCore/Command/Transform/AddTransform.h"
#include "game/VNCore/Command/Transform/ModifyTransform.h"
#include "game/VNCore/Command/Transform/RemoveTransform.h"
#include "game/VNCore/Command/Wait/Wait.h"
#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"
#include "game/VNCore/VNScriptTool/ScriptEnumNames.h"
#include "game/VNCore/VNScriptTool/ScriptFieldText.h"
#include "platform/Json/FieldTable.h"

namespace Oskelt {

namespace {

template <class T>
std::shared_ptr<CommandBase> CreateCommand()
{
    return std::make_shared<T>();
}

// The concrete class is known only through T, and the cast to it is unchecked: a command of
// another class is undefined behaviour, not an error. Callers should take SetField from the
// description found for that same command.
template <class T>
void SetFieldOf(CommandBase& command, std::size_t index, std::string_view text)
{
    // The lambda is compiled for every field type of T, so a command field of a new type needs a
    // matching SetScriptFieldFromText before the class can be listed below.
    Platform::VisitFieldAt(static_cast<T&>(command), index, [&](auto& member) { SetScriptFieldFromText(member, text); });
}

// Pushes one entry per field even when it has no text, so position i here belongs to
// FieldNames[i]. Skipping an absent value would shift every later field.
template <class T>
std::vector<std::optional<std::string>> FieldTextsOf(const CommandBase& command)
{
    std::vector<std::optional<std::string>> texts;
    texts.reserve(Platform::FieldCount<T>());
    Platform::ForEachFieldOf(static_cast<const T&>(command),
                             [&](std::string_view, const auto& member) { texts.push_back(ScriptFieldDefaultText(member)); });
    return texts;
}

// Both names are kept as views, not copies, so they must outlive the registry. The macros below
// pass string literals, which last as long as the program.
template <class T>
CommandClassInfo Describe(std::string_view typeName, std::string_view className)
{
    // The values are matched to the members by position: the three empty braces are FieldNames,
    // FieldTypes and FieldKinds, filled below. Reordering CommandClassInfo means reordering this
    // line too.
    CommandClassInfo info{typeName, className, std::type_index(typeid(T)), {}, {}, {}, &CreateCommand<T>, &SetFieldOf<T>,
                          &FieldTextsOf<T>};
    // One visit appends to all three lists, which keeps them the same length and lets one index
    // serve names, types, kinds and SetField. Only the type of each field is needed, so no command
    // is created here.
    Platform::ForEachField<T>([&](const auto& field) {
        using Value = typename std::decay_t<decltype(field)>::Value;
        info.FieldNames.push_back(field.Name);
        info.FieldTypes.push_back(ScriptFieldTypeName<Value>());
        info.FieldKinds.push_back(ScriptFieldKindOf<Value>());
    });
    return info;
}

// Classes the format names by "Oskelt.Gameplay.Command." + class name; the rest by the bare name.
#define OSKELT_COMMAND(name) Describe<name>("Oskelt.Gameplay.Command." #name, #name)
// Adjacent literals join, so OSKELT_COMMAND(Wait) gives "Oskelt.Gameplay.Command.Wait" and "Wait",
// while OSKELT_BARE_COMMAND(ClearChoice) gives "ClearChoice" for both names.
#define OSKELT_BARE_COMMAND(name) Describe<name>(#name, #name)

// A new command class needs its header included above and one line here; without that line both
// Find overloads return null for it. The macro picked decides the only name by which Find knows
// the class, so swapping it makes existing script text miss.
std::vector<CommandClassInfo> MakeAll()
{
    return {
        OSKELT_COMMAND(AddScene),
        OSKELT_COMMAND(RemoveScene),
        OSKELT_BARE_COMMAND(SetDefaultScene),
        OSKELT_COMMAND(SetSceneCamera),
        OSKELT_COMMAND(SetSceneOutput),
        OSKELT_COMMAND(AddCamera),
        OSKELT_COMMAND(ModifyCamera),
        OSKELT_COMMAND(RemoveCamera),
        OSKELT_COMMAND(BlackEdge),
        OSKELT_COMMAND(Eyelid),
        OSKELT_COMMAND(AddBackGround),
        OSKELT_BARE_COMMAND(ModifyBackGround),
        OSKELT_BARE_COMMAND(RemoveBackGround),
        OSKELT_COMMAND(AddCharacter),
        OSKELT_BARE_COMMAND(ModifyCharacter),
        OSKELT_COMMAND(RemoveCharacter),
        OSKELT_COMMAND(AddImage),
        OSKELT_COMMAND(ModifyImage),
        OSKELT_COMMAND(RemoveImage),
        OSKELT_COMMAND(AddTransform),
        OSKELT_COMMAND(ModifyTransform),
        OSKELT_COMMAND(RemoveTransform),
        OSKELT_COMMAND(AddOutput),
        OSKELT_COMMAND(ModifyOutput),
        OSKELT_BARE_COMMAND(RemoveOutput),
        OSKELT_BARE_COMMAND(StartSplitScreen),
        OSKELT_BARE_COMMAND(ShowSundrel),
        OSKELT_BARE_COMMAND(HideSundrel),
        OSKELT_COMMAND(Say),
        OSKELT_COMMAND(ShowDialogBox),
        OSKELT_COMMAND(HideDialogBox),
        OSKELT_COMMAND(AddChoice),
        OSKELT_COMMAND(ShowChoice),
        OSKELT_BARE_COMMAND(ClearChoice),
        OSKELT_COMMAND(ShowEpisodeCover),
        OSKELT_COMMAND(PlayBackGroundMusic),
        OSKELT_COMMAND(OpenPhone),
        OSKELT_COMMAND(OpenChat),
        OSKELT_COMMAND(AddMessage),
        OSKELT_COMMAND(ClosePhone),
        OSKELT_COMMAND(StartExercise),
        OSKELT_COMMAND(If),
        OSKELT_COMMAND(Else),
        OSKELT_COMMAND(EndIf),
        OSKELT_COMMAND(Label),
        OSKELT_COMMAND(JumpToLabel),
        OSKELT_COMMAND(JumpToIndex),
        OSKELT_COMMAND(SetVariable),
        OSKELT_COMMAND(NextScript),
        OSKELT_COMMAND(Wait),
        OSKELT_COMMAND(WaitAsyncCommand),
    };
}

#undef OSKELT_COMMAND
#undef OSKELT_BARE_COMMAND

// Both maps hold plain pointers to elements of the vector in All() and own nothing. They stay
// valid because that vector is constant and never grows after it is built.
struct Lookup {
    std::unordered_map<std::string_view, const CommandClassInfo*> ByName;
    std::unordered_map<std::type_index, const CommandClassInfo*> ByType;
};

const Lookup& TheLookup()
{
    // Filled on the first lookup, once even when several threads arrive together. Calling All()
    // inside completes the list before the maps do, so at exit the maps are destroyed first and
    // never outlive what they point to.
    static const Lookup lookup = [] {
        Lookup built;
        for (const CommandClassInfo& info : CommandRegistry::All()) {
            // emplace keeps the first entry for a key, so a class or name listed twice would
            // silently resolve to its earlier line.
            built.ByName.emplace(info.TypeName, &info);
            built.ByType.emplace(info.Type, &info);
        }
        return built;
    }();
    return lookup;
}

}  // namespace

const std::vector<CommandClassInfo>& CommandRegistry::All()
{
    static const std::vector<CommandClassInfo> all = MakeAll();
    return all;
}

// Keys compare by content, so `typeName` may be a slice of a larger text and is not kept. "Wait"
// gives null, since that class is listed under its long name, but "ModifyBackGround" is found.
const CommandClassInfo* CommandRegistry::Find(std::string_view typeName)
{
    const auto& byName = TheLookup().ByName;
    const auto found = byName.find(typeName);
    return found == byName.end() ? nullptr : found->second;
}

// The match is on the exact type: a class derived from a listed one gives null unless it is listed
// itself. Pass typeid of the dereferenced command, since typeid of the pointer names the pointer
// type.
const CommandClassInfo* CommandRegistry::Find(const std::type_info& type)
{
    const auto& byType = TheLookup().ByType;
    const auto found = byType.find(std::type_index(type));
    return found == byType.end() ? nullptr : found->second;
}

}  // namespace Oskelt
