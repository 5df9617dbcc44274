#pragma once
// Small commands for engine tests: they record what the script player does with them into a
// CallLog ("exec <name>", "end <name>", "exit <name>") and stand in for the real lines, choices,
// quizzes and chats where a test needs that kind of behaviour without a stage.

#include <functional>
#include <memory>
#include <string>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "platform/Json/Json.h"
#include "platform/Strings/Numbers.h"
#include "tests/game/Fakes/CallLog.h"

namespace TestSupport {

/// A shared command (or any object), as command lists hold them.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Records execute, end and exit; optionally waits, holds the script or runs an action.
class ProbeCommand : public Oskelt::CommandBase, public Oskelt::CommandBase::IEndable, public Oskelt::CommandBase::IExitable {
public:
    ProbeCommand(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    float WaitDuration = 0;
    bool WaitCanSkip = true;
    bool WaitForInput = false;
    bool HoldScript = false;
    std::function<void(ProbeCommand&)> OnExecute;

    void Execute() override
    {
        m_Log.Add("exec " + m_Name);
        Model<Oskelt::StateModel>().SetWaitState(WaitDuration, WaitCanSkip, WaitForInput);
        if (HoldScript)
            Model<Oskelt::StateModel>().CanContinue = false;
        if (OnExecute)
            OnExecute(*this);
    }
    void End() override { m_Log.Add("end " + m_Name); }
    void Exit() override { m_Log.Add("exit " + m_Name); }

    /// The engine object registered under T.
    template <class T>
    T& Model() const
    {
        return Get<T>();
    }
    const std::string& Name() const { return m_Name; }

protected:
    CallLog& m_Log;
    std::string m_Name;
};

/// A plain command with no capabilities: records only its execution.
class BareCommand : public Oskelt::CommandBase {
public:
    BareCommand(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    std::function<void(BareCommand&)> OnExecute;
    void Execute() override
    {
        m_Log.Add("exec " + m_Name);
        if (OnExecute)
            OnExecute(*this);
    }
    template <class T>
    T& Model() const
    {
        return Get<T>();
    }

private:
    CallLog& m_Log;
    std::string m_Name;
};

/// A dialogue line: waits for input, adds a backlog entry unless replayed, asks for an extra
/// auto-play wait, shows a wait progress and counts its per-frame updates.
class LineCommand : public ProbeCommand,
                    public Oskelt::CommandBase::IAutoplayExtraWait,
                    public Oskelt::CommandBase::IShowWaitProgress,
                    public Oskelt::IUpdate {
public:
    LineCommand(CallLog& log, std::string text) : ProbeCommand(log, text), Text(std::move(text)) { WaitForInput = true; }

    std::string Text;
    float ExtraWait = 0;
    float Progress = 0.5f;
    bool OnlyAutoplayShow = false;
    int Updates = 0;

    void Execute() override
    {
        ProbeCommand::Execute();
        m_ExtraWaitTarget = Oskelt::StateModel::NowTime() + ExtraWait;
        if (!Model<Oskelt::StateModel>().IsLoading) {
            auto history = std::make_shared<Oskelt::History>();
            history->ScriptName = Model<Oskelt::ScriptModel>().Name;
            history->TargetIndex = Index;
            history->Name = "N";
            history->Content = Text;
            Model<Oskelt::HistoryModel>().Add(history);
        }
    }
    float GetExtraWaitTargetTime() override { return m_ExtraWaitTarget; }
    float GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow) override
    {
        waitName = "WAIT";
        onlyAutoplayShow = OnlyAutoplayShow;
        return Progress;
    }
    void OnUpdate() override { ++Updates; }

private:
    float m_ExtraWaitTarget = 0;
};

/// A command that can run in the background; records execute, end, exit and counts updates.
class BackgroundCommand : public Oskelt::AsyncableCommandBase, public Oskelt::CommandBase::IExitable, public Oskelt::IUpdate {
public:
    BackgroundCommand(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    int Updates = 0;
    void Execute() override
    {
        m_Log.Add("exec " + m_Name);
        SetWaitState();
    }
    void End() override { m_Log.Add("end " + m_Name); }
    void Exit() override { m_Log.Add("exit " + m_Name); }
    void OnUpdate() override { ++Updates; }

private:
    CallLog& m_Log;
    std::string m_Name;
};

/// Adds an option to the pending choice list.
class AddOption : public Oskelt::CommandBase {
public:
    explicit AddOption(Oskelt::Choice choice) : m_Choice(std::move(choice)) {}
    void Execute() override { Get<Oskelt::ChoiceDataModel>().Data.push_back(m_Choice); }

private:
    Oskelt::Choice m_Choice;
};

/// A choice like the game's: holds the script until a pick, records the pick in its saved data
/// and in the backlog, sets a variable or jumps; a replay applies the saved pick.
class ChoiceCommand : public Oskelt::PersistentCommandBase, public Oskelt::CommandBase::IEndable {
public:
    void Execute() override
    {
        Get<Oskelt::StateModel>().CanContinue = false;
        // The list may outlive this command (its script replaced by a load).
        std::weak_ptr<Oskelt::CommandBase> weak = weak_from_this();
        Get<Oskelt::IChoiceUIManager>().ShowChoices(Get<Oskelt::ChoiceDataModel>().Data, [weak](const Oskelt::Choice& choice) {
            if (auto self = weak.lock())
                static_cast<ChoiceCommand&>(*self).DoChoice(choice);
        });
    }
    void End() override
    {
        auto& state = Get<Oskelt::StateModel>();
        if (!state.IsLoading || state.LoadTargetIndex == Index)
            return;
        const Platform::NullableString saved = GetData("choice");
        if (saved.IsNull())
            return;
        DoChoice(*Platform::FromJson<Oskelt::Choice>(saved.Value()));
    }
    void DoChoice(const Oskelt::Choice& choice)
    {
        auto& state = Get<Oskelt::StateModel>();
        Get<Oskelt::IChoiceUIManager>().Close();
        if (!state.IsLoading) {
            auto history = std::make_shared<Oskelt::History>();
            history->ScriptName = Get<Oskelt::ScriptModel>().Name;
            history->TargetIndex = state.CommandIndex;
            history->IsChioce = true;
            history->Content = ">" + choice.Content.ValueOrEmpty();
            Get<Oskelt::HistoryModel>().Add(history);
            SaveData("choice", Platform::ToJson(choice));
        }
        state.CanContinue = true;
        if (choice.Option == Oskelt::ChoiceOption::SetVariable)
            Get<Oskelt::VariableManager>().SetVariable(choice.TargetVariable.ValueOrEmpty(),
                                                       {choice.VariableType, choice.VariableValue});
        else if (choice.Option == Oskelt::ChoiceOption::JumpToIndex)
            state.CommandIndex = choice.TargetIndex - 1;
    }
};

/// A quiz like the game's: holds the script until Finish, saves and adds the score; a replay
/// adds the saved score.
class QuizCommand : public Oskelt::PersistentCommandBase, public Oskelt::CommandBase::IEndable {
public:
    void Execute() override { Get<Oskelt::StateModel>().CanContinue = false; }
    void End() override
    {
        auto& state = Get<Oskelt::StateModel>();
        if (!state.IsLoading || state.LoadTargetIndex == Index)
            return;
        Finish(*Platform::ParseInt(GetData("score").ValueOr("0")));
    }
    /// The player closes the result panel having won `points`.
    void Finish(int points)
    {
        auto& state = Get<Oskelt::StateModel>();
        if (!state.IsLoading)
            SaveData("score", Platform::FormatInt(points));
        Get<Oskelt::KnowledgeScoreModel>().Score += points;
        state.CanContinue = true;
    }
};

/// Opens a chat and appends one message to it.
class ChatCommand : public Oskelt::CommandBase {
public:
    ChatCommand(std::string id, std::string title, std::string content)
        : m_Id(std::move(id)), m_Title(std::move(title)), m_Content(std::move(content))
    {
    }
    void Execute() override
    {
        auto chat = Get<Oskelt::ChatDataModel>().GetChatData(m_Id);
        chat->Name = m_Title;
        auto message = std::make_shared<Oskelt::MessageData>();
        message->Name = "Sender";
        message->Content = m_Content;
        chat->Messages.push_back(message);
    }

private:
    std::string m_Id, m_Title, m_Content;
};

/// A command that is disposed with its script: records the disposal.
class DisposableCommand : public Oskelt::CommandBase, public Oskelt::IDisposable {
public:
    DisposableCommand(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void Execute() override { m_Log.Add("exec " + m_Name); }
    void Dispose() override { m_Log.Add("dispose " + m_Name); }

private:
    CallLog& m_Log;
    std::string m_Name;
};

/// A command that loads during preload: records it.
class PreloadCommand : public Oskelt::CommandBase, public Oskelt::CommandBase::IPreloadable {
public:
    PreloadCommand(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void Execute() override { m_Log.Add("exec " + m_Name); }
    void Preload() override { m_Log.Add("preload " + m_Name); }

private:
    CallLog& m_Log;
    std::string m_Name;
};

}  // namespace TestSupport
