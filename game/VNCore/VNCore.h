#pragma once
// The engine object of one gameplay scene: a registry of one object per type (models, managers,
// the running script, the views the host hands in), the per-frame list, the idle flag and the two
// parents of screen outputs. Commands, managers and models reach everything through Get<T>().
//
// Lifetime: a command may replace the running script (a load, NextScript) while it executes. An
// object replaced in the registry during an engine call is kept alive until the outermost engine
// call returns, and the script player notices the change through ScriptGeneration(), never by
// comparing pointers.
//
// The gameplay host registers its views before the first SetScript or LoadFromArchive: the dialog
// box (IDialogBoxController), the episode cover (IEpisodeCoverManager), the exercise panel
// (IExerciseManager), and the four views ClearState resets: the phone (IPhoneManager), the choice
// list (IChoiceUIManager), the overlay (ISundrelManager) and the host itself (IGameplayManager).
// ClearState skips a missing one of those four and logs one warning per engine.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/Utils/IocContainer.h"
#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class Transform;
}

namespace Oskelt {

class ScriptModel;
struct Archive;
struct History;

class VNCore : public IUpdate, public IDisposable {
public:
    /// Creates the registry and registers, in this order, StateModel, HistoryModel,
    /// ChoiceDataModel, ChatDataModel, PersistentDataModel, PerScriptDataModel,
    /// KnowledgeScoreModel, ScriptPlayManager, the scene manager, the output manager (each when
    /// `services` can make one), VNCharacterManager and VariableManager. A scene manager that is
    /// also IStageCharacters answers under that key too.
    explicit VNCore(VNCoreServices services = {});
    ~VNCore() override;
    VNCore(const VNCore&) = delete;
    VNCore& operator=(const VNCore&) = delete;

    /// Registers an owned object under T: appends it to the per-frame list when it is an IUpdate,
    /// hands it this engine when it is a ManagerBase, then stores it (replacing in place).
    template <class T>
    void Register(std::shared_ptr<T> object)
    {
        CallScope scope(*this);
        const Hooks hooks = HooksOf(object.get());
        RetireEntry(typeid(T));
        if (hooks.Update != nullptr)
            m_UpdateList.emplace_back(hooks.Update, object);
        if (hooks.Manager != nullptr)
            hooks.Manager->SetCore(this);
        m_Container.Register<T>(object);
        m_Hooks[std::type_index(typeid(T))] = hooks;
    }
    /// Registers an object owned elsewhere (a view) under T, as Register does.
    template <class T>
    void Register(T* object)
    {
        Register<T>(std::shared_ptr<T>(std::shared_ptr<T>{}, object));
    }

    /// The object registered under T; throws "No object of type <T> registered" when there is none.
    template <class T>
    T& Get() const
    {
        T* object = m_Container.Resolve<T>();
        if (object == nullptr)
            IocContainer::ThrowMissing(typeid(T));
        return *object;
    }
    /// The object registered under T, or null when none is.
    template <class T>
    T* TryGet() const
    {
        return m_Container.TryResolve<T>();
    }
    /// The registry itself.
    IocContainer& Container() { return m_Container; }

    /// Stores the idle flag and raises SetIdleStateAction when it changed.
    void SetIdleState(bool isIdle);
    /// True while the player waits on the player or has finished.
    bool IsIdle() const { return m_IsIdle; }

    /// Numbers the commands, gives them this engine, registers the script and preloads it.
    /// Throws std::invalid_argument, changing nothing, for a null script or a null command.
    void SetScript(std::shared_ptr<ScriptModel> script);
    /// Counts SetScript calls; a change tells the script player that the script was replaced.
    std::uint64_t ScriptGeneration() const { return m_ScriptGeneration; }

    /// Resets every resettable registered object in registry order, then the views (phone, choice
    /// list, overlay, sprite cache, host's dialog box); warns once when one of the views is missing.
    void ClearState();
    /// Runs every per-frame object in list order (objects appended meanwhile run this frame).
    void OnUpdate() override;

    /// A copy of the current position: script, index, backlog and per-command and per-script data.
    Archive GetArchive();
    /// Loads `archive` by reset and silent replay. The script is fetched and checked and the
    /// archive checked before anything is reset: such a failure throws and leaves the running game
    /// as it was. A replayed command that throws stops the load with its error after the reset:
    /// the game then stands at that command. A null archive does nothing.
    void LoadFromArchive(const Archive* archive);
    /// Jumps back to a backlog entry (found by identity in the backlog).
    void LoadFromHistory(const std::shared_ptr<History>& history);

    /// Disposes every registered disposable object, in registry order.
    void Dispose() override;

    /// Writes `message` to the log at information level.
    static void Log(std::string_view message);
    /// Writes `message` to the log at warning level.
    static void LogWarning(std::string_view message);
    /// Writes `message` to the log at error level.
    static void LogError(std::string_view message);

    /// Raised with the new value whenever the idle flag changes.
    Platform::Event<bool> SetIdleStateAction;
    /// Parent of the screen outputs of the normal stage; set by the host.
    Platform::Ref<Platform::Transform> MainOutput;
    /// Parent of the screen outputs of the full-screen overlay; set by the host.
    Platform::Ref<Platform::Transform> SundrelOutput;

    /// The services this engine was made with (script source, sprite cache, stage factories).
    const VNCoreServices& Services() const { return m_Services; }

    /// Marks an engine call; objects replaced meanwhile live until the outermost call returns.
    class CallScope {
    public:
        explicit CallScope(VNCore& core) : m_Core(core) { ++m_Core.m_CallDepth; }
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        VNCore& m_Core;
    };

private:
    struct Hooks {
        IUpdate* Update = nullptr;
        ManagerBase* Manager = nullptr;
        IClearStateable* Resettable = nullptr;
        IDisposable* Disposable = nullptr;
    };
    template <class T>
    static Hooks HooksOf(T* object)
    {
        Hooks hooks;
        if constexpr (std::is_polymorphic_v<T>) {
            hooks.Update = dynamic_cast<IUpdate*>(object);
            hooks.Manager = dynamic_cast<ManagerBase*>(object);
            hooks.Resettable = dynamic_cast<IClearStateable*>(object);
            hooks.Disposable = dynamic_cast<IDisposable*>(object);
        }
        return hooks;
    }
    // Keeps the object now registered under `key` alive until the outermost engine call returns.
    void RetireEntry(const std::type_info& key);

    IocContainer m_Container;
    std::unordered_map<std::type_index, Hooks> m_Hooks;
    // The per-frame list holds the objects' owners too, so a replaced per-frame object keeps running.
    std::vector<std::pair<IUpdate*, std::shared_ptr<void>>> m_UpdateList;
    bool m_IsIdle = false;
    VNCoreServices m_Services;
    std::uint64_t m_ScriptGeneration = 0;
    int m_CallDepth = 0;
    bool m_WarnedMissingViews = false;
    std::vector<std::shared_ptr<void>> m_Retired;
};

template <class T>
T& ManagerBase::Get() const
{
    return m_Core->Get<T>();
}

}  // namespace Oskelt
