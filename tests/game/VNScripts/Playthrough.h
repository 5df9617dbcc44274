#pragma once
// The episodes played headless: a fresh data folder, the real engine with the real stage (scene
// and output managers, backgrounds, figures, pictures) inside the real gameplay scene on the
// recording render device (no pixels kept), and a player who answers by themself: a click every
// frame, the given option at each choice list, the phone's close button as soon as it shows, every
// quiz question answered right, submitted, and its result closed. Frames are long (the frame
// clock's longest step), so no wait is waited in real time, and the stage's pictures are blank
// textures of their files' sizes: nothing is drawn, so nothing need be decoded.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "tests/game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"
#include "game/VNCore/SharedData/Archive.h"
#include "game/VNScripts/IGetCommands.h"
#include "platform/Assets/AssetStore.h"
#include "tests/game/Managers/ServicesTestSupport.h"

namespace Oskelt::EpisodeTests {

/// A command of one script.
struct ScriptIndex {
    std::string Script;
    int Index = 0;
    auto operator<=>(const ScriptIndex&) const = default;
};

inline void PrintTo(const ScriptIndex& at, std::ostream* out) { *out << at.Script << " " << at.Index; }

class Playthrough {
public:
    /// The frame the player runs: the frame clock's longest step.
    static constexpr double c_Frame = 0.25;

    Playthrough();
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    /// A new game of `script`: the gameplay scene loads with it and runs its first frame.
    void NewGame(const std::string& script);
    /// A saved game: the gameplay scene loads with `archive` and runs its first frame.
    void LoadGame(const Archive& archive);
    /// Loads `archive` into the running scene (as the save menu does) and runs one frame.
    void Load(const Archive& archive);

    /// Plays frame after frame, answering what the story asks, until `stop` holds after a frame;
    /// false when the story finished or `maxFrames` ran first.
    bool PlayUntil(const std::function<bool()>& stop, int maxFrames = 20000);
    /// Plays until command `index` of `script` is the one the story stands at.
    bool PlayTo(const std::string& script, int index);
    /// Plays until the story has finished.
    bool PlayToEnd();
    /// Lets `seconds` pass with the player's hands off: no click, nothing answered.
    void Idle(double seconds);

    /// The options to confirm, one per choice list in the order they are shown; a list shown with
    /// no option left fails the play.
    std::vector<int> Picks;

    /// The running script's name.
    const std::string& ScriptName();
    /// The command the story stands at.
    ScriptIndex Position();
    /// That command (null before the first and past the last).
    const CommandBase* Current();
    Oskelt::VNCore& Engine() { return Host->Core(); }
    Oskelt::StateModel& State() { return Engine().Get<Oskelt::StateModel>(); }
    /// The position as a saved game would keep it.
    Archive GetArchive() { return Host->GetArchive(); }
    /// Whether a choice list waits for the player.
    static bool IsChoiceShown();
    /// Whether the phone is up with its close button waiting to be pressed.
    static bool IsPhoneWaiting();
    /// Error lines logged so far.
    std::vector<std::string> Errors() const;

    /// Every command the story stood at after a frame: each line and each wait for the player.
    std::set<ScriptIndex> Stops;
    /// The choice lists answered, in order.
    std::vector<ScriptIndex> Choices;
    /// The phone closes pressed, in order.
    std::vector<ScriptIndex> PhoneCloses;
    /// The quizzes submitted, in order.
    std::vector<ScriptIndex> Quizzes;

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device{{1920, 1080}};
    Platform::Input Keys{Core};
    Platform::UISystem Ui{Core};
    std::shared_ptr<GameplayTest::RecordingScreens> Screens = std::make_shared<GameplayTest::RecordingScreens>();
    Oskelt::GameplayManager* Host = nullptr;

private:
    static void StageTestReset();
    void LoadScene();
    void Answer();
    void AnswerQuiz();

    VNCoreServices m_SavedServices;
    // The stage's pictures: the package's files, each read as a blank texture of its size.
    Platform::AssetStore m_Pictures{Platform::AssetStore::Shared().Roots()};
};

/// The points of the quiz at `quizIndex` answered right throughout.
int FullMarks(const CommandList& list, int quizIndex);

/// Expects the play to have shown every line of `script` in `taken` and none in `skipped`.
void ExpectLinesShown(const Playthrough& play, const std::string& script, const CommandList& list,
                      const std::vector<int>& taken, const std::vector<int>& skipped);

}  // namespace Oskelt::EpisodeTests
