#pragma once
// A headless engine for tests: a platform core for the clock, an engine whose scripts come from
// the harness, recording fakes of every view and stage service, and frames driven by hand the
// way the gameplay host drives them (input, engine, then the click flag cleared).

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/Runtime.h"
#include "tests/game/Fakes/CallLog.h"
#include "tests/game/Fakes/RecordingViews.h"

namespace TestSupport {

class EngineHarness {
public:
    using ScriptFactory = std::function<Oskelt::CommandList(EngineHarness&)>;

    /// A new engine with every fake registered; `recordOutputFrames` off keeps frames out of the log.
    explicit EngineHarness(bool recordOutputFrames = false)
        : m_Runtime(Platform::Runtime::Exists() ? nullptr : std::make_unique<Platform::Runtime>()),
          DialogBox(Log), ChoiceUI(Log), Phone(Log), PhoneChat(Log), Sundrel(Log), Host(Log), Cover(Log), Exercise(Log)
    {
        Oskelt::VNCoreServices services;
        services.GetScript = [this](const std::string& name) { return MakeScript(name); };
        services.ClearSpriteCache = [this] { Log.Add("SpriteCache.Clear"); };
        services.CreateSceneManager = [this] { return std::make_shared<FakeSceneManager>(Log); };
        services.CreateOutputManager = [this, recordOutputFrames] {
            auto manager = std::make_shared<FakeOutputManager>(Log, recordOutputFrames);
            Output = manager.get();
            return manager;
        };
        Core = std::make_unique<Oskelt::VNCore>(services);
        Core->Register<Oskelt::IDialogBoxController>(&DialogBox);
        Core->Register<Oskelt::IEpisodeCoverManager>(&Cover);
        Core->Register<Oskelt::IChoiceUIManager>(&ChoiceUI);
        Core->Register<Oskelt::IPhoneManager>(&Phone);
        Core->Register<Oskelt::IPhoneChatController>(&PhoneChat);
        Core->Register<Oskelt::ISundrelManager>(&Sundrel);
        Core->Register<Oskelt::IGameplayManager>(&Host);
        Core->Register<Oskelt::IExerciseManager>(&Exercise);
    }

    /// Makes `name` a script the engine can fetch, built afresh by `factory` on every fetch.
    void AddScript(const std::string& name, ScriptFactory factory) { m_Scripts[name] = std::move(factory); }
    /// Builds script `name` as the registry would; throws "Script not found: " + name.
    std::shared_ptr<Oskelt::ScriptModel> MakeScript(const std::string& name)
    {
        auto found = m_Scripts.find(name);
        if (found == m_Scripts.end())
            throw std::runtime_error("Script not found: " + name);
        return std::make_shared<Oskelt::ScriptModel>(name, found->second(*this));
    }
    /// Sets script `name` as a new game would.
    void Start(const std::string& name) { Core->SetScript(MakeScript(name)); }

    /// Advances scaled time by `seconds` (in steps the frame clock accepts).
    void Advance(double seconds)
    {
        while (seconds > 1e-9) {
            const double step = seconds > 0.25 ? 0.25 : seconds;
            Platform::Runtime::Current().Clock().BeginFrame(step);
            seconds -= step;
        }
    }
    /// One host frame: time passes by `seconds`, the engine runs, the click flag is cleared.
    void Frame(double seconds = 1.0 / 60)
    {
        Advance(seconds);
        Core->OnUpdate();
        State().IsClick = false;
    }
    /// One host frame with a click.
    void ClickFrame(double seconds = 1.0 / 60)
    {
        Advance(seconds);
        State().IsClick = true;
        Core->OnUpdate();
        State().IsClick = false;
    }

    Oskelt::StateModel& State() { return Core->Get<Oskelt::StateModel>(); }
    Oskelt::ScriptPlayManager& Player() { return Core->Get<Oskelt::ScriptPlayManager>(); }

private:
    std::unique_ptr<Platform::Runtime> m_Runtime;  // none when a core already runs: harnesses share its clock

public:
    CallLog Log;
    FakeDialogBox DialogBox;
    FakeChoiceUI ChoiceUI;
    FakePhone Phone;
    FakePhoneChat PhoneChat;
    FakeSundrel Sundrel;
    FakeGameplayHost Host;
    FakeEpisodeCover Cover;
    FakeExercise Exercise;
    FakeOutputManager* Output = nullptr;
    std::unique_ptr<Oskelt::VNCore> Core;

private:
    std::map<std::string, ScriptFactory> m_Scripts;
};

}  // namespace TestSupport
