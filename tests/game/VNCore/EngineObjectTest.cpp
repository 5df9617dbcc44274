// The engine object: registration, the per-frame list, reset order, scripts and disposal.

#include <gtest/gtest.h>

#include "game/VNCore/Architecture/Manager/VNCharacterManager.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/PerScriptDataModel.h"
#include "game/VNCore/Architecture/Model/PersistentDataModel.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

using namespace Oskelt;
using namespace TestSupport;

namespace {

// Tests the engine object through a call log that the fakes and probe commands write to, so most
// checks compare the order of calls. The engine keeps two lists: a registry with one object per
// type, which lookups and resets use, and a per-frame list for updates. This counter implements
// both interfaces, so a test can tell the two lists apart. Further tests cover setting scripts,
// resetting, disposal and a few models used without an engine.
struct Counter : IUpdate, IClearStateable {
    explicit Counter(CallLog& log, std::string name) : Log(log), Name(std::move(name)) {}
    void OnUpdate() override { Log.Add("update " + Name); }
    void ClearState() override { Log.Add("clear " + Name); }
    CallLog& Log;
    std::string Name;
};

}  // namespace

TEST(EngineObject, RegistersItsObjectsInOrderAndRunsThePlayerBeforeTheOutputs)
{
    EngineHarness h(true);
    const auto& order = h.Core->Container().IfYouWantIt().Order;
    const std::vector<std::type_index> expected = {
        typeid(StateModel),          typeid(HistoryModel),        typeid(ChoiceDataModel),
        typeid(ChatDataModel),       typeid(PersistentDataModel), typeid(PerScriptDataModel),
        typeid(KnowledgeScoreModel), typeid(ScriptPlayManager),   typeid(IVNSceneManager),
        typeid(IOutputManager),      typeid(VNCharacterManager),  typeid(VariableManager),
    };
    // Stops the test when the registry is too short, since stepping twelve places past its
    // beginning would then be undefined.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::type_index>(order.begin(), order.begin() + 12), expected);
    EXPECT_EQ(h.Player().Core(), h.Core.get()) << "managers get their engine on registration";

    h.AddScript("S", [](EngineHarness& h) { return CommandList{Make<LineCommand>(h.Log, "line")}; });
    h.Start("S");
    h.Frame();
    EXPECT_EQ(h.Log.Entries.back(), "OutputManager.OnUpdate");
    // The last three entries are the line executing, one for the wait progress, and the outputs.
    // The player must run first, so that the outputs show what the line did in the same frame.
    EXPECT_EQ(h.Log.Entries[h.Log.Entries.size() - 3], "exec line") << "then the wait progress display";
}

TEST(EngineObject, ReplacingARegistrationKeepsItsPlaceAndBothPerFrameObjectsRun)
{
    EngineHarness h;
    auto first = std::make_shared<Counter>(h.Log, "first");
    auto second = std::make_shared<Counter>(h.Log, "second");
    h.Core->Register<Counter>(first);
    h.Core->Register<Counter>(second);
    // Registering the same object again is not filtered out, which is why it appears twice in the
    // update log below.
    h.Core->Register<Counter>(second);
    EXPECT_EQ(&h.Core->Get<Counter>(), second.get());
    h.Core->OnUpdate();
    // The per-frame list only grows: a replaced object goes on being updated, and each
    // registration adds one more call. The reset goes through the registry instead, where only the
    // latest object of the type is left.
    EXPECT_EQ(h.Log.WithPrefix("update "), (std::vector<std::string>{"update first", "update second", "update second"}));
    h.Core->ClearState();
    EXPECT_EQ(h.Log.WithPrefix("clear "), (std::vector<std::string>{"clear second"}));
}

TEST(EngineObject, AnObjectRegisteredDuringAFrameRunsInThatFrame)
{
    EngineHarness h;
    struct Spawner : IUpdate {
        Spawner(VNCore& core, std::shared_ptr<Counter> spawn) : Core(core), Spawn(std::move(spawn)) {}
        void OnUpdate() override
        {
            if (Spawn)
                Core.Register<Counter>(std::exchange(Spawn, nullptr));
        }
        VNCore& Core;
        std::shared_ptr<Counter> Spawn;
    };
    h.Core->Register<Spawner>(std::make_shared<Spawner>(*h.Core, std::make_shared<Counter>(h.Log, "late")));
    // The per-frame list grows while it is being walked, so the walk has to tolerate that and go
    // on to the entry just added.
    h.Core->OnUpdate();
    EXPECT_EQ(h.Log.WithPrefix("update "), (std::vector<std::string>{"update late"}));
}

TEST(EngineObject, GetOfAnUnregisteredTypeNamesIt)
{
    EngineHarness h;
    try {
        h.Core->Get<Counter>();
        FAIL();
    } catch (const std::runtime_error& error) {
        // The message must carry the readable type name with its namespace, not the mangled one.
        EXPECT_STREQ(error.what(), "No object of type (anonymous namespace)::Counter registered");
    }
    EXPECT_EQ(h.Core->TryGet<Counter>(), nullptr);
}

TEST(EngineObject, ClearStateResetsModelsInRegistryOrderThenTheViews)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        // Only the first and third commands can be disposed, so the log shows that the one between
        // them is passed over and that script order is kept.
        return CommandList{Make<DisposableCommand>(h.Log, "a"), Make<ProbeCommand>(h.Log, "b"), Make<DisposableCommand>(h.Log, "c")};
    });
    auto& state = h.State();
    h.Start("S");
    state.IsSkip = true;
    state.IsAutoplay = true;
    // These fields are moved off their defaults so that the checks below can tell a reset value
    // from one that was never touched.
    state.CommandIndex = 7;
    state.CanContinue = false;
    state.LoadTargetIndex = 3;
    h.Core->Get<KnowledgeScoreModel>().Score = 9;
    h.Core->Get<ChoiceDataModel>().Data.push_back({});
    auto& choices = h.Core->Get<ChoiceDataModel>().Data;
    // The address is kept to prove that the list is emptied and not replaced, as other code may
    // hold a reference to it.
    const auto* choicesBefore = &choices;
    h.Log.Clear();

    h.Core->ClearState();
    // The managers are reset first, then the script's commands are disposed, and the views are
    // closed last. A change in the registry order or in this sequence shows up here.
    EXPECT_EQ(h.Log.Entries, (std::vector<std::string>{"SceneManager.ClearState", "OutputManager.ClearState", "dispose a",
                                                        "dispose c", "Phone.ClosePanel", "ChoiceUI.Close", "Sundrel.Hide",
                                                        "SpriteCache.Clear", "Host.SetDialogBox false"}));
    EXPECT_TRUE(state.IsSkip) << "skip survives a reset";
    EXPECT_FALSE(state.IsAutoplay);
    EXPECT_EQ(state.CommandIndex, -1);
    EXPECT_TRUE(state.CanContinue);
    // The load target outlives the reset, so one that is set beforehand can still be used
    // afterwards.
    EXPECT_EQ(state.LoadTargetIndex, 3);
    EXPECT_EQ(h.Core->Get<KnowledgeScoreModel>().Score, 0);
    EXPECT_TRUE(choices.empty());
    EXPECT_EQ(&h.Core->Get<ChoiceDataModel>().Data, choicesBefore) << "the pending list is emptied in place";
}

TEST(EngineObject, ClearStateBeforeAnyScriptDisposesNothing)
{
    EngineHarness h;
    // No script model has been set, so the reset must cope with having no commands to dispose and
    // still go on to the views.
    h.Core->ClearState();
    EXPECT_TRUE(h.Log.WithPrefix("dispose").empty());
    EXPECT_TRUE(h.Log.Contains("Host.SetDialogBox false"));
}

TEST(EngineObject, ClearStateWarnsOnceWhenTheHostLeftOutAView)
{
    LogCapture logs;
    Platform::Runtime runtime;
    EngineHarness complete;
    complete.Core->ClearState();
    // The control case: with all views registered a reset logs no warning, so the one counted
    // below comes from the bare engine.
    EXPECT_EQ(logs.Count(Platform::LogLevel::Warning), 0);

    VNCore bare;
    CallLog log;
    FakeSundrel sundrel(log);
    bare.Register<ISundrelManager>(&sundrel);
    bare.ClearState();
    // The second reset finds the same views absent and must keep quiet, or every later reset would
    // log it again.
    bare.ClearState();
    EXPECT_EQ(logs.Count(Platform::LogLevel::Warning), 1);
    // One warning names all three absent views together, and the one that was registered must not
    // be among them.
    for (const char* view : {"IPhoneManager", "IChoiceUIManager", "IGameplayManager"})
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Warning, view)) << view;
    EXPECT_FALSE(logs.Contains(Platform::LogLevel::Warning, "ISundrelManager"));
}

TEST(EngineObject, SetScriptNumbersPreloadsOnceAndRenumbersReusedCommands)
{
    EngineHarness h;
    auto a = Make<PreloadCommand>(h.Log, "a");
    auto b = Make<ProbeCommand>(h.Log, "b");
    auto c = Make<PreloadCommand>(h.Log, "c");
    EXPECT_EQ(a->Index, -1) << "a new command has no index until its script is set";
    h.Core->SetScript(std::make_shared<ScriptModel>("S", CommandList{a, b, c}));
    EXPECT_EQ(a->Index, 0);
    EXPECT_EQ(c->Index, 2);
    EXPECT_EQ(a->Core(), h.Core.get());
    // Each command is preloaded once, in script order; the probe between them has nothing to
    // preload.
    EXPECT_EQ(h.Log.Entries, (std::vector<std::string>{"preload a", "preload c"}));
    h.Core->SetScript(std::make_shared<ScriptModel>("T", CommandList{c, a}));
    // The index is stored in the command itself, so reusing it overwrites the number from script
    // "S". Commands shared by two scripts carry the numbers of the one set last.
    EXPECT_EQ(c->Index, 0);
    EXPECT_EQ(a->Index, 1);
    EXPECT_EQ(h.Core->Get<ScriptModel>().Name, "T");
}

TEST(EngineObject, DisposeDisposesOnlyTheHistoryModelAmongItsOwn)
{
    LogCapture logs;
    int unsubscribed = 0;
    Platform::Runtime runtime;
    VNCoreServices services;
    // The service returns the function that ends the subscription. The engine has to keep it and
    // call it once on disposal, or a font change could still call into an engine that is gone.
    services.SubscribeFontChanged = [&](std::function<void()>) { return std::function<void()>([&] { ++unsubscribed; }); };
    VNCore core(services);
    CallLog log;
    core.SetScript(std::make_shared<ScriptModel>("S", CommandList{Make<DisposableCommand>(log, "a")}));
    core.Dispose();
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Info, "HistoryModel Dispose"));
    EXPECT_EQ(unsubscribed, 1);
    // Disposing the engine differs from resetting it: a reset does dispose the script's commands.
    EXPECT_TRUE(log.Entries.empty()) << "the script's commands are not disposed";
}

TEST(EngineObject, HistoryKeepsFiveHundredEntriesAndFontChangesRemeasure)
{
    HistoryModel model;
    // One entry more than the limit, so the oldest, with target index 0, is dropped and the list
    // begins at 1.
    for (int i = 0; i < 501; ++i) {
        auto entry = std::make_shared<History>();
        entry->TargetIndex = i;
        entry->HasGeneratedSize = true;
        entry->IsRenderSize = true;
        model.Add(entry);
    }
    ASSERT_EQ(model.HistoryList.size(), 500u);
    EXPECT_EQ(model.HistoryList.front()->TargetIndex, 1);
    // Both flags say that an entry's size has been measured. A new font makes those sizes wrong,
    // so they are cleared and the entries get measured again.
    model.OnFontChanged();
    EXPECT_FALSE(model.HistoryList.back()->HasGeneratedSize);
    EXPECT_FALSE(model.HistoryList.back()->IsRenderSize);

    auto held = model.HistoryList;
    model.ClearState();
    EXPECT_EQ(held.size(), 500u) << "a reset makes a new list; a list held elsewhere is unchanged";
}

TEST(EngineObject, ChatsAreCreatedOnceAndWaitStateOnlySetsInputWaitForZeroDuration)
{
    ChatDataModel chats;
    auto first = chats.GetChatData("c");
    EXPECT_EQ(chats.GetChatData("c"), first);
    EXPECT_EQ(first->ID, "c");
    // Asking for an unknown ID creates the chat with no title, so code that reads the name has to
    // expect null.
    EXPECT_TRUE(first->Name.IsNull());

    Platform::Runtime runtime;
    StateModel state;
    state.SetWaitState(2, false, false);
    const float target = state.WaitTargetTime;
    // A zero duration must not cut short the 2 s wait already running: its target time and its
    // click setting stay as they were, and only the wait for input is taken over.
    state.SetWaitState(0, true, true);
    EXPECT_TRUE(state.IsWait) << "a running timed wait goes on";
    EXPECT_EQ(state.WaitTargetTime, target);
    EXPECT_FALSE(state.CanClickToSkip);
    EXPECT_TRUE(state.IsWaitInput);
}
