/*
 * Turns the engine's calls on its views and stage services into text entries a test can compare.
 * The fakes hold a reference to a log they do not own, so one log passed to all of them keeps
 * calls in order across views, and it must outlive them. Nothing is drawn, and no stored callback
 * runs by itself: choices, the phone's close button and exercises keep theirs until the test calls
 * it in the player's place. The chat and choice fakes also keep the data they were last given.
 */
#pragma once
// Recording fakes of the views and stage services the engine reaches through its interfaces.
// Each call is written to a shared CallLog as "<View>.<Method>[ args]".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/Architecture/__Abstractions__/IEpisodeCoverManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IExerciseManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IGameplayManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IOutputManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"
#include "game/VNCore/Architecture/__Abstractions__/ISundrelManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "game/VNCore/Architecture/__Abstractions__/IVNSceneManager.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "platform/Strings/Numbers.h"
#include "tests/game/Fakes/CallLog.h"

namespace TestSupport {

// The name is the prefix of the entries, so two boxes can share a log and still be told apart: one
// built with "Second" logs "Second.Show", the default one "DialogBox.Show".
class FakeDialogBox : public Oskelt::IDialogBoxController {
public:
    explicit FakeDialogBox(CallLog& log, std::string name = "DialogBox") : m_Log(log), m_Name(std::move(name)) {}
    // A null name is logged as "<null>", while an empty one leaves nothing after the space, so a
    // test can tell the two apart.
    void SetName(const Platform::NullableString& name) override { m_Log.Add(m_Name + ".SetName " + name.ValueOr("<null>")); }
    void SetAvatar(std::shared_ptr<Platform::Texture> texture, const Oskelt::CharacterAvatarData* data) override
    {
        // The plain entry needs both a texture and avatar data; if either is null the entry ends
        // in " none".
        m_Log.Add(m_Name + ".SetAvatar" + (texture != nullptr && data != nullptr ? "" : " none"));
    }
    void ClearText() override { m_Log.Add(m_Name + ".ClearText"); }
    // The float and the int are dropped, so two calls with the same text give equal entries
    // whatever those values are.
    void SetText(const std::string& text, float, int) override { m_Log.Add(m_Name + ".SetText " + text); }
    void ClearAll() override { m_Log.Add(m_Name + ".ClearAll"); }
    void Show() override { m_Log.Add(m_Name + ".Show"); }
    void Hide() override { m_Log.Add(m_Name + ".Hide"); }
    void UpdateWaitProgress(const std::string& name, float progress) override
    {
        m_Log.Add(m_Name + ".UpdateWaitProgress " + name + " " + Platform::FormatFloat(progress));
    }
    void UpdateProgressAlpha() override { m_Log.Add(m_Name + ".UpdateProgressAlpha"); }
    void SetClickToContinueImage(bool show) override { m_Log.Add(m_Name + ".SetClickToContinueImage " + (show ? "true" : "false")); }

private:
    CallLog& m_Log;
    std::string m_Name;
};

class FakeChoiceUI : public Oskelt::IChoiceUIManager {
public:
    explicit FakeChoiceUI(CallLog& log) : m_Log(log) {}
    void ShowChoices(const std::vector<Oskelt::Choice>& choices, std::function<void(const Oskelt::Choice&)> callback) override
    {
        // Only the number of options is logged, so three give "ChoiceUI.ShowChoices 3"; their
        // contents are read from Shown. A later call replaces both the list and the callback.
        m_Log.Add("ChoiceUI.ShowChoices " + Platform::FormatInt(static_cast<std::int64_t>(choices.size())));
        Shown = choices;
        Callback = std::move(callback);
    }
    // Shown and Callback stay as they are, so closing does not stop a later Pick from reaching the
    // last callback.
    void Close() override { m_Log.Add("ChoiceUI.Close"); }

    /// Picks option `i` of the list shown last, as the player's second click would.
    void Pick(std::size_t i)
    {
        // Calls a copy, because the callback may lead to another ShowChoices, which would assign
        // to Callback while it is still running. An index past the end, or a pick before any list
        // was shown, throws std::out_of_range from at().
        auto callback = Callback;
        callback(Shown.at(i));
    }

    std::vector<Oskelt::Choice> Shown;
    std::function<void(const Oskelt::Choice&)> Callback;

private:
    CallLog& m_Log;
};

class FakePhone : public Oskelt::IPhoneManager {
public:
    explicit FakePhone(CallLog& log) : m_Log(log) {}
    void OpenPanel() override { m_Log.Add("Phone.OpenPanel"); }
    void ShowCloseButton(std::function<void()> callback) override
    {
        m_Log.Add("Phone.ShowCloseButton");
        CloseCallback = std::move(callback);
    }
    void ClosePanel() override { m_Log.Add("Phone.ClosePanel"); }

    // Empty until ShowCloseButton is called; the test calls it to act as the player closing the
    // phone. ClosePanel does not reset it.
    std::function<void()> CloseCallback;

private:
    CallLog& m_Log;
};

class FakePhoneChat : public Oskelt::IPhoneChatController {
public:
    explicit FakePhoneChat(CallLog& log) : m_Log(log) {}
    void Init(std::shared_ptr<Oskelt::ChatData> data) override
    {
        // The id is read before the move, which leaves `data` null. `data` itself must not be
        // null.
        m_Log.Add("PhoneChat.Init " + data->ID.ValueOr("<null>"));
        Chat = std::move(data);
    }
    void AddMessage(std::shared_ptr<Oskelt::MessageData> data) override
    {
        m_Log.Add("PhoneChat.AddMessage " + data->Content.ValueOr("<null>"));
        // Chat is shared with the caller of Init, so the message also appears to other holders of
        // that chat. Before any Init the message is only logged.
        if (Chat)
            Chat->Messages.push_back(std::move(data));
    }

    std::shared_ptr<Oskelt::ChatData> Chat;

private:
    CallLog& m_Log;
};

class FakeSundrel : public Oskelt::ISundrelManager {
public:
    explicit FakeSundrel(CallLog& log) : m_Log(log) {}
    void Show() override { m_Log.Add("Sundrel.Show"); }
    void Hide() override { m_Log.Add("Sundrel.Hide"); }

private:
    CallLog& m_Log;
};

class FakeGameplayHost : public Oskelt::IGameplayManager {
public:
    explicit FakeGameplayHost(CallLog& log) : m_Log(log) {}
    void SetDialogBox(bool isSundrel) override { m_Log.Add(std::string("Host.SetDialogBox ") + (isSundrel ? "true" : "false")); }
    void InterruptSkip() override { m_Log.Add("Host.InterruptSkip"); }

private:
    CallLog& m_Log;
};

class FakeEpisodeCover : public Oskelt::IEpisodeCoverManager {
public:
    explicit FakeEpisodeCover(CallLog& log) : m_Log(log) {}
    // Only the episode name reaches the log; the sprite, the other texts and the numbers are
    // ignored.
    void Show(std::shared_ptr<Platform::Sprite>, const Platform::NullableString& episodeName, const Platform::NullableString&,
              const Platform::NullableString&, float, int) override
    {
        m_Log.Add("Cover.Show " + episodeName.ValueOr("<null>"));
    }
    void Hide() override { m_Log.Add("Cover.Hide"); }

private:
    CallLog& m_Log;
};

class FakeExercise : public Oskelt::IExerciseManager {
public:
    explicit FakeExercise(CallLog& log) : m_Log(log) {}
    void StartExercise(const Oskelt::ExerciseData&, std::function<void(int)> onExerciseEnd, int rawScore) override
    {
        // Logs the raw score but not the exercise data. The exercise stays open until the test
        // calls OnEnd with a result.
        m_Log.Add("Exercise.StartExercise " + Platform::FormatInt(rawScore));
        OnEnd = std::move(onExerciseEnd);
    }
    void ClosePanel() override { m_Log.Add("Exercise.ClosePanel"); }

    std::function<void(int)> OnEnd;

private:
    CallLog& m_Log;
};

/// The stage's scene manager as far as the engine uses it: records resets.
class FakeSceneManager : public Oskelt::IVNSceneManager, public Oskelt::ManagerBase, public Oskelt::IClearStateable {
public:
    explicit FakeSceneManager(CallLog& log) : m_Log(log) {}
    Oskelt::VNSceneController& GetScene(const std::string& key) override
    {
        // The return type is a reference, so there is no null to hand back; throwing makes a test
        // that reaches for a scene fail with the key in the message.
        throw std::runtime_error("FakeSceneManager has no scene " + key);
    }
    void ClearState() override { m_Log.Add("SceneManager.ClearState"); }

private:
    CallLog& m_Log;
};

/// The stage's output manager as far as the engine uses it: records frames and resets.
class FakeOutputManager : public Oskelt::IOutputManager, public Oskelt::ManagerBase, public Oskelt::IUpdate,
                          public Oskelt::IClearStateable {
public:
    explicit FakeOutputManager(CallLog& log, bool recordFrames = true) : m_Log(log), m_RecordFrames(recordFrames) {}
    void OnUpdate() override
    {
        // Counted even when recording is off: three updates then give Frames == 3 and no log
        // entries. ClearState does not reset the count.
        ++Frames;
        if (m_RecordFrames)
            m_Log.Add("OutputManager.OnUpdate");
    }
    void ClearState() override { m_Log.Add("OutputManager.ClearState"); }

    int Frames = 0;

private:
    CallLog& m_Log;
    bool m_RecordFrames;
};

}  // namespace TestSupport
