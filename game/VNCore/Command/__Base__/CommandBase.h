#pragma once
// One script step. A command's public fields are its parameters: they are listed in its field
// table (PLATFORM_RECORD_DERIVED, own fields first), which the script text format and generated
// code walk by position; CommandBase's `Index` comes last.
//
// What else a command can do is declared by the nested capability interfaces, which the script
// player tests for. A command may also be IUpdate (runs each frame while current or in the
// background) and IDisposable (disposed when its script is reset).
//
// A command that hands a callback to a view (a choice list, the phone's close button, a quiz
// panel) captures weak_from_this(), never `this`, and does nothing once the lock fails: a
// replaced script is kept alive only until the outermost engine call returns, and the view may
// call back after that.

#include <memory>
#include <string>

#include "game/VNCore/VNCore.h"
#include "platform/Json/FieldTable.h"

namespace Oskelt {

class VNSceneController;

class CommandBase : public std::enable_shared_from_this<CommandBase> {
public:
    /// Loading work, run once for every command when the script is set, in list order.
    class IPreloadable {
    public:
        virtual ~IPreloadable() = default;
        /// Loads what the command will need.
        virtual void Preload() = 0;
    };
    /// Finishes the command's effect at once (wait over, clicked away, replayed, background done).
    class IEndable {
    public:
        virtual ~IEndable() = default;
        /// Finishes the effect at once.
        virtual void End() = 0;
    };
    /// Runs just before the next command executes (and after End for a background command).
    class IExitable {
    public:
        virtual ~IExitable() = default;
        /// Leaves the command.
        virtual void Exit() = 0;
    };
    /// In auto-play, holds an input wait until the current time is past the returned time.
    class IAutoplayExtraWait {
    public:
        virtual ~IAutoplayExtraWait() = default;
        /// Time (scaled, since scene load) after which auto-play may go on.
        virtual float GetExtraWaitTargetTime() = 0;
    };
    /// Drives the dialog box's wait-progress display while the command is current.
    class IShowWaitProgress {
    public:
        virtual ~IShowWaitProgress() = default;
        /// Progress 0 to 1; `waitName` names the wait, `onlyAutoplayShow` hides it outside auto-play.
        virtual float GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow) = 0;
    };

    CommandBase() = default;
    virtual ~CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    /// The engine that runs the command; null until the script is set.
    VNCore* Core() const { return m_Core; }
    /// Sets the engine and the position (what VNCore::SetScript does for every command).
    void SetCore(VNCore* core, int index)
    {
        m_Core = core;
        Index = index;
    }

    /// Performs the command.
    virtual void Execute() = 0;

    /// Position in its script; -1 until the script is set.
    int Index = -1;

protected:
    /// The object registered in the engine under T; throws when none is.
    template <class T>
    T& Get() const
    {
        return m_Core->Get<T>();
    }
    /// The scene under `sceneKey`; an empty key, or one that names no scene, gives the default scene.
    VNSceneController& GetScene(const std::string& sceneKey) const;

private:
    VNCore* m_Core = nullptr;

    PLATFORM_RECORD(CommandBase, Index)
};

}  // namespace Oskelt
