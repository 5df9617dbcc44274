/*
 * Holds the models and managers of a running script in one container keyed by type, and saves,
 * loads, resets and updates the game through them. A load prepares its data first, then clears the
 * state, installs the script, fills the models and replays to the target command. A backlog jump
 * takes a fresh archive, trims it to the chosen entry and goes down the same path. Methods that
 * can replace registered objects open a CallScope, so an object replaced in the middle of a call
 * is released only when the outermost scope ends.
 */
#include "game/VNCore/VNCore.h"

#include <algorithm>
#include <stdexcept>

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Manager/VNCharacterManager.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/PerScriptDataModel.h"
#include "game/VNCore/Architecture/Model/PersistentDataModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IAfterLoad.h"
#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IGameplayManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IOutputManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IStageCharacters.h"
#include "game/VNCore/Architecture/__Abstractions__/ISundrelManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IVNSceneManager.h"
#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNCore/SharedData/Archive.h"
#include "game/VNCore/Architecture/ArchiveLoad.h"
#include "platform/Core/Log.h"

namespace Oskelt {

VNCore::VNCore(VNCoreServices services) : m_Services(services.WithDefaults())
{
    CallScope scope(*this);
    // The order of these registrations is also the order in which ClearState and Dispose visit the
    // objects, so models come before managers.
    Register<StateModel>(std::make_shared<StateModel>());
    Register<HistoryModel>(std::make_shared<HistoryModel>(m_Services.SubscribeFontChanged));
    Register<ChoiceDataModel>(std::make_shared<ChoiceDataModel>());
    Register<ChatDataModel>(std::make_shared<ChatDataModel>());
    Register<PersistentDataModel>(std::make_shared<PersistentDataModel>());
    Register<PerScriptDataModel>(std::make_shared<PerScriptDataModel>());
    Register<KnowledgeScoreModel>(std::make_shared<KnowledgeScoreModel>());
    Register<ScriptPlayManager>(std::make_shared<ScriptPlayManager>());
    // Both the factory and its result may be null; the scene interfaces then stay unregistered and
    // code that needs them has to use TryGet.
    if (m_Services.CreateSceneManager)
        if (auto sceneManager = m_Services.CreateSceneManager()) {
            // The stage's figures, as dialogue lines reach them, come from the same manager.
            if (auto* characters = dynamic_cast<IStageCharacters*>(sceneManager.get()))
                m_Container.Register<IStageCharacters>(characters);
            // The stage holds its pictures back during a load's replay and shows the last ones after.
            if (auto* afterLoad = dynamic_cast<IAfterLoad*>(sceneManager.get()))
                m_Container.Register<IAfterLoad>(afterLoad);
            // Comes after the two casts because the pointer is moved away here.
            Register<IVNSceneManager>(std::move(sceneManager));
        }
    if (m_Services.CreateOutputManager)
        if (auto outputManager = m_Services.CreateOutputManager())
            Register<IOutputManager>(std::move(outputManager));
    Register<VNCharacterManager>(std::make_shared<VNCharacterManager>());
    Register<VariableManager>(std::make_shared<VariableManager>());
}

VNCore::~VNCore() = default;

VNCore::CallScope::~CallScope()
{
    // Scopes nest: when LoadFromArchive calls ClearState, the inner scope ends with the depth
    // still above 0 and releases nothing.
    if (--m_Core.m_CallDepth == 0 && !m_Core.m_Retired.empty()) {
        // Emptying the member through a local means that destructors run by the release never see
        // a half-cleared m_Retired.
        auto retired = std::move(m_Core.m_Retired);
        m_Core.m_Retired.clear();
        retired.clear();  // releasing may run destructors; nothing is retired meanwhile at depth 0
    }
}

// Adds a second reference to the registered object, so replacing its entry does not destroy it
// while one of its own methods may still be running. A type without an entry, or with a null
// object, adds nothing.
void VNCore::RetireEntry(const std::type_info& key)
{
    auto& entries = m_Container.IfYouWantIt().Entries;
    auto found = entries.find(std::type_index(key));
    if (found != entries.end() && found->second.Object != nullptr)
        m_Retired.push_back(found->second.Object);
}

void VNCore::SetIdleState(bool isIdle)
{
    if (isIdle == m_IsIdle)
        return;
    // Stored before the event is raised, so a listener that calls back with the same value returns
    // early instead of raising it again.
    m_IsIdle = isIdle;
    SetIdleStateAction.Raise(isIdle);
}

void VNCore::SetScript(std::shared_ptr<ScriptModel> script)
{
    if (script == nullptr)
        throw std::invalid_argument("SetScript: no script");
    // Checked before anything changes: if this throws, the previous script stays registered and
    // the generation is not raised.
    CheckScriptCommands(*script);
    CallScope scope(*this);
    // Each command receives its position in the list, the same numbering by which LoadFromArchive
    // finds the command for saved data.
    for (std::size_t i = 0; i < script->CommandList.size(); ++i)
        script->CommandList[i]->SetCore(this, static_cast<int>(i));
    ++m_ScriptGeneration;
    Register<ScriptModel>(std::move(script));
    // Runs last, when the commands have their core and Get<ScriptModel>() already returns the new
    // script.
    Get<ScriptPlayManager>().Preload();
}

void VNCore::ClearState()
{
    CallScope scope(*this);
    // Indexed walk over the first-registration order: a reset may register objects.
    const auto& order = m_Container.IfYouWantIt().Order;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto hooks = m_Hooks.find(order[i]);
        if (hooks != m_Hooks.end() && hooks->second.Resettable != nullptr) {
            auto owner = m_Container.IfYouWantIt().Entries.at(order[i]).Object;  // alive while it resets
            hooks->second.Resettable->ClearState();
        }
    }
    auto* phone = TryGet<IPhoneManager>();
    auto* choices = TryGet<IChoiceUIManager>();
    auto* sundrel = TryGet<ISundrelManager>();
    auto* host = TryGet<IGameplayManager>();
    // Warns once per core, not on each reset. With the phone and the host absent, the list reads
    // "IPhoneManager, IGameplayManager".
    if (!m_WarnedMissingViews && (phone == nullptr || choices == nullptr || sundrel == nullptr || host == nullptr)) {
        // A host that forgot a view would otherwise leave it showing the old script's state.
        m_WarnedMissingViews = true;
        std::string missing;
        const auto note = [&missing](const void* view, const char* name) {
            if (view == nullptr)
                missing += missing.empty() ? name : std::string(", ") + name;
        };
        note(phone, "IPhoneManager");
        note(choices, "IChoiceUIManager");
        note(sundrel, "ISundrelManager");
        note(host, "IGameplayManager");
        Platform::Log::Warning("VNCore.ClearState: no " + missing + " registered; those views are not reset");
    }
    if (phone != nullptr)
        phone->ClosePanel();
    if (choices != nullptr)
        choices->Close();
    if (sundrel != nullptr)
        sundrel->Hide();
    if (m_Services.ClearSpriteCache)
        m_Services.ClearSpriteCache();
    if (host != nullptr)
        host->SetDialogBox(false);
}

void VNCore::OnUpdate()
{
    CallScope scope(*this);
    // The size is read again on each pass, so an object appended by a running update is still
    // reached in this frame. Indexing also stays valid if the list moves its storage, which an
    // iterator would not.
    for (std::size_t i = 0; i < m_UpdateList.size(); ++i) {
        auto [update, owner] = m_UpdateList[i];  // the copy keeps the object alive while it runs
        update->OnUpdate();
    }
}

Archive VNCore::GetArchive()
{
    CallScope scope(*this);
    ScriptModel& script = Get<ScriptModel>();
    Archive archive;
    archive.ScriptName = script.Name;
    archive.TargetIndex = Get<StateModel>().CommandIndex;

    ScriptCommandPersistentData commandData;
    for (const auto& command : script.CommandList) {
        if (auto* persistent = dynamic_cast<PersistentCommandBase*>(command.get())) {
            // Commands that serialize to an empty text get no entry, and so receive no SetData
            // call on load.
            std::string text = persistent->SerializeData();
            if (!text.empty())
                commandData.CommandPersistentData.Set(command->Index, std::move(text));
        }
    }
    // A reference to the live model: saving also stores the current script's command data there,
    // replacing that script's earlier entry, before the whole set is copied into the archive.
    auto& persistentData = Get<PersistentDataModel>().PersistentData;
    persistentData.Set(script.Name, std::move(commandData));

    // Copies the list but shares the entry objects; LoadFromHistory depends on this to find its
    // entry by pointer.
    archive.HistoryList = Get<HistoryModel>().HistoryList;
    archive.PersistentData = persistentData;
    // A plain copy would share the chat objects with the running game, so messages added later
    // would show up in the archive.
    archive.PerScriptData = ClonePerScriptData(Get<PerScriptDataModel>().Data);
    return archive;
}

void VNCore::LoadFromArchive(const Archive* archive)
{
    if (archive == nullptr)
        return;
    CallScope scope(*this);

    // Everything that can fail on outside input happens before the reset, so a bad archive or an
    // unknown script leaves the running game as it was.
    PreparedLoad load = PrepareLoad(*archive, m_Services.GetScript);

    // Must precede the assignments below, which would otherwise be exposed to the resets.
    ClearState();
    SetScript(load.Script);
    Get<StateModel>().LoadTargetIndex = load.TargetIndex;
    Get<HistoryModel>().HistoryList = std::move(load.HistoryList);
    auto& perScriptData = Get<PerScriptDataModel>().Data;
    perScriptData = std::move(load.PerScriptData);
    // When the archive has no data for this script, these three models keep what ClearState left
    // in them.
    if (const PerScriptData* carried = perScriptData.Find(load.Script->Name)) {
        // Cloned so that chats changed during play do not alter the per-script record they came
        // from.
        Get<ChatDataModel>().Data = CloneChats(carried->ChatData);
        Get<VariableManager>().Variables = carried->VariableData;
        Get<KnowledgeScoreModel>().Score = carried->KnowledgeScore;
    }
    Get<PersistentDataModel>().PersistentData = std::move(load.PersistentData);
    const CommandList& commands = load.Script->CommandList;
    for (auto& [index, data] : load.CommandData) {
        // Saved indices may not fit the script: with 10 commands, 9 is accepted while -1 and 10
        // are skipped. The sign is tested first because the cast would turn -1 into a huge number.
        if (index < 0 || static_cast<std::size_t>(index) >= commands.size())
            continue;
        // Data is handed over before the replay, so commands run by it already have their saved
        // state. An entry whose command is not persistent is ignored.
        if (auto* persistent = dynamic_cast<PersistentCommandBase*>(commands[static_cast<std::size_t>(index)].get()))
            persistent->SetData(std::move(data));
    }
    // A replay stopped by a failing command still leaves the stage showing what it reached.
    auto* afterLoad = TryGet<IAfterLoad>();
    try {
        Get<ScriptPlayManager>().PlayToTarget();
    } catch (...) {
        if (afterLoad != nullptr)
            afterLoad->AfterLoad();
        // The failure still reaches the caller after the stage has been brought up to date.
        throw;
    }
    if (afterLoad != nullptr)
        afterLoad->AfterLoad();
}

void VNCore::LoadFromHistory(const std::shared_ptr<History>& history)
{
    if (history == nullptr)
        return;
    CallScope scope(*this);
    Archive archive = GetArchive();
    // Compares pointers, not contents, so two entries with the same text stay distinct and the one
    // passed in is found.
    const auto found = std::find(archive.HistoryList.begin(), archive.HistoryList.end(), history);
    if (found == archive.HistoryList.end())
        throw std::invalid_argument("The backlog entry to jump back to is not in the backlog");
    archive.ScriptName = history->ScriptName;
    archive.TargetIndex = history->TargetIndex;
    // A line stays the last entry (the replay does not add it again); a choice drops its own
    // entry (the list is shown again and the new pick adds one).
    auto keep = static_cast<std::size_t>(found - archive.HistoryList.begin()) + (history->IsChioce ? 0 : 1);
    // For the entry at position 4, a line keeps 5 entries (0 to 4) and a choice keeps 4 (0 to 3).
    archive.HistoryList.resize(keep);
    LoadFromArchive(&archive);
}

void VNCore::Dispose()
{
    CallScope scope(*this);
    const auto& order = m_Container.IfYouWantIt().Order;
    // Only the hooks are called here; the objects stay registered, so a later one can still look
    // up an earlier one that is already disposed.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto hooks = m_Hooks.find(order[i]);
        if (hooks != m_Hooks.end() && hooks->second.Disposable != nullptr)
            hooks->second.Disposable->Dispose();
    }
}

void VNCore::Log(std::string_view message)
{
    Platform::Log::Info(message);
}

void VNCore::LogWarning(std::string_view message)
{
    Platform::Log::Warning(message);
}

void VNCore::LogError(std::string_view message)
{
    Platform::Log::Error(message);
}

}  // namespace Oskelt
