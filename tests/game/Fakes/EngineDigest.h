#pragma once
// The whole observable state of an engine as text, and its 64-bit FNV-1a hash: backlog, variables,
// chats, score, per-script and per-command data, the player's position and waits. Two engines
// that stand at the same place of the same story give the same digest.

#include <cstdint>
#include <string>

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/PerScriptDataModel.h"
#include "game/VNCore/Architecture/Model/PersistentDataModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNCore/VNCore.h"
#include "platform/Json/Json.h"
#include "platform/Strings/Numbers.h"

namespace TestSupport {

/// The engine's state as text, one labelled line per part.
inline std::string EngineStateText(Oskelt::VNCore& core)
{
    using namespace Oskelt;
    auto& state = core.Get<StateModel>();
    auto& player = core.Get<ScriptPlayManager>();
    std::string text;
    auto line = [&](const char* label, const std::string& value) {
        text += label;
        text += '=';
        text += value;
        text += '\n';
    };
    const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    line("Script", core.Get<ScriptModel>().Name);
    line("CommandIndex", Platform::FormatInt(state.CommandIndex));
    line("ShouldEndIndex", Platform::FormatInt(player.ShouldEndIndex));
    line("Flags", flag(state.IsFinished) + flag(state.IsWait) + flag(state.CanContinue) + flag(state.IsWaitInput) +
                      flag(state.IsLoading));
    line("Background", Platform::FormatInt(static_cast<std::int64_t>(player.RunningAsyncCommands().size())));
    line("History", Platform::ToJson(core.Get<HistoryModel>().HistoryList));
    line("Variables", Platform::ToJson(core.Get<VariableManager>().Variables));
    line("Chats", Platform::ToJson(core.Get<ChatDataModel>().Data));
    line("Score", Platform::FormatInt(core.Get<KnowledgeScoreModel>().Score));
    line("Choices", Platform::ToJson(core.Get<ChoiceDataModel>().Data));
    line("PerScript", Platform::ToJson(core.Get<PerScriptDataModel>().Data));
    line("Persistent", Platform::ToJson(core.Get<PersistentDataModel>().PersistentData));
    std::string commands;
    for (const auto& command : core.Get<ScriptModel>().CommandList)
        if (auto* persistent = dynamic_cast<PersistentCommandBase*>(command.get()))
            commands += Platform::FormatInt(command->Index) + ":" + persistent->SerializeData() + ";";
    line("CommandData", commands);
    return text;
}

/// 64-bit FNV-1a of `text`.
inline std::uint64_t Fnv1a64(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

/// The hash of EngineStateText(core).
inline std::uint64_t EngineDigest(Oskelt::VNCore& core)
{
    return Fnv1a64(EngineStateText(core));
}

}  // namespace TestSupport
