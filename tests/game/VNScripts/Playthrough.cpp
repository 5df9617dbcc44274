/*
 * Runs the gameplay scene frame by frame on a recording device and stands in for the player. The
 * constructor installs global state (the current device, the picture store, the service defaults,
 * the scene's registration) and the destructor takes it down, so two playthroughs must not be
 * alive at once. NewGame or LoadGame comes first, since they set Host, through which the engine,
 * state and position are reached. PlayUntil then repeats one round: answer what the stage asks,
 * raise the click, run a frame, record the position, test the stop condition. PlayTo and PlayToEnd
 * are that loop with other conditions.
 */
#include "tests/game/VNScripts/Playthrough.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>

#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/Managers/Static/ScriptManager.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "game/VNCore/Command/Exercise/StartExercise.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"

namespace Oskelt::EpisodeTests {

namespace {

struct PictureSize {
    int Width = 0;
    int Height = 0;
};

// The size in a PNG file's header chunk, which always comes first after the signature.
std::shared_ptr<PictureSize> ReadPictureSize(std::span<const uint8_t> bytes)
{
    // Eight bytes of signature, eight of chunk length and type, then four each for width and
    // height: 24 bytes are the least that hold both sizes.
    if (bytes.size() < 24)
        throw std::runtime_error("not a PNG file");
    // PNG numbers have their high byte first: 00 00 07 80 reads as 7 * 256 + 128 = 1920.
    const auto bigEndian = [&](std::size_t at) {
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    return std::make_shared<PictureSize>(PictureSize{bigEndian(16), bigEndian(20)});
}

// A texture of that size with blank pixels, from one shared buffer of zeros.
std::shared_ptr<Platform::Texture2D> BlankTexture(PictureSize& size)
{
    // Grows to the largest picture asked for so far and never shrinks; 1920 x 1080 at four bytes a
    // pixel takes 8,294,400 bytes.
    static std::vector<uint8_t> zeros;
    const std::size_t bytes = static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height) * 4;
    if (zeros.size() < bytes)
        zeros.resize(bytes);
    // The span is cut to this picture's own bytes, because an earlier, larger picture may have
    // left the buffer longer.
    return Platform::Texture2D::FromPremultiplied(size.Width, size.Height, std::span<const uint8_t>(zeros.data(), bytes));
}

// A background as the sprite cache keeps it: blank, at its reduced size.
std::shared_ptr<Platform::ReducedPicture> BlankReducedPicture(PictureSize& size)
{
    auto picture = std::make_shared<Platform::ReducedPicture>();
    // The source size stays that of the file; only the texture made below gets the reduced size.
    picture->SourceSize = {size.Width, size.Height};
    const glm::ivec2 reduced = Platform::ReducedSize(picture->SourceSize, ResourcesManager::c_BackGroundScale);
    PictureSize reducedSize{reduced.x, reduced.y};
    picture->Texture = BlankTexture(reducedSize);
    return picture;
}

}  // namespace

Playthrough::Playthrough()
{
    Device.SetKeepsPixels(false);
    StageTestReset();
    Platform::IRenderDevice::SetCurrent(&Device);
    CancelStack::Init();
    Platform::TextureAssets::RegisterLoaders(Platform::AssetStore::Shared());
    // The sprite cache gives its store the decoding loader when it first uses it (which clearing
    // does); the blank one replaces it afterwards.
    ResourcesManager::UseAssetStore(&m_Pictures);
    ResourcesManager::ClearCache();
    // Two loaders for one asset kind, told apart by the type they yield. Both read only the file's
    // size and differ in the object they build from it.
    m_Pictures.RegisterLoader<Platform::Texture2D, PictureSize>(Platform::AssetKind::Picture, ReadPictureSize, BlankTexture);
    m_Pictures.RegisterLoader<Platform::ReducedPicture, PictureSize>(Platform::AssetKind::Picture, ReadPictureSize,
                                                                     BlankReducedPicture);
    // Saved before the lines below overwrite entries of the defaults, so that the destructor can
    // put the former ones back.
    m_SavedServices = VNCoreServices::Defaults();
    StageServices::Register();
    // Set after the stage services are registered, so that these two entries stand whatever the
    // registration put there.
    VNCoreServices::Defaults().GetScript = [](const std::string& name) { return ScriptManager::GetScript(name); };
    VNCoreServices::Defaults().ClearSpriteCache = [] { ResourcesManager::ClearCache(); };
    GameplayManager::Screens = Screens;
    GameplayManager::DesktopFolder = Folder.Root / "Desktop";
    Core.Scenes().RegisterScene(c_GameplaySceneName, BuildGameplayScene);
}

Playthrough::~Playthrough()
{
    // The play leaves the gameplay scene first, while the services, the picture store and the
    // device it ran with are still installed.
    Core.Scenes().RegisterScene("Empty", [] {});
    Core.Scenes().LoadSceneNow("Empty");
    GameplayManager::StartFromScript.reset();
    GameplayManager::StartFromArchive.reset();
    GameplayManager::Screens.reset();
    GameplayManager::DesktopFolder.clear();
    VNCoreServices::Defaults() = m_SavedServices;
    // The store and the device are members that die right after this body, so the global
    // references to them have to go before it ends.
    ResourcesManager::UseAssetStore(nullptr);
    Platform::Tweens::KillAll();
    Platform::RenderTexturePool::Shared().Trim();
    Platform::IRenderDevice::SetCurrent(nullptr);
}

void Playthrough::StageTestReset()
{
    Platform::ShaderGlobals::Reset();
    Platform::RenderTexture::SetActive(nullptr);
}

void Playthrough::NewGame(const std::string& script)
{
    // The start is handed over through a static, so it has to be set before the scene loads.
    GameplayManager::StartFromScript = ScriptManager::GetScript(script);
    LoadScene();
}

void Playthrough::LoadGame(const Archive& archive)
{
    GameplayManager::StartFromArchive = archive;
    LoadScene();
}

void Playthrough::LoadScene()
{
    Core.Scenes().LoadSceneNow(c_GameplaySceneName);
    // Fetched anew after each scene load, as a host kept from an earlier scene must not be used
    // any more.
    Host = GameplayManager::Instance();
    if (Host == nullptr)
        throw std::logic_error("the gameplay scene has no host");
    // This frame runs without a click or an answer and is not entered in Stops; only PlayUntil
    // records there.
    Core.RunFrame(c_Frame);
}

void Playthrough::Load(const Archive& archive)
{
    // The scene stays the same here, so Host is kept and must already be set by NewGame or
    // LoadGame.
    Host->LoadFromArchive(archive);
    Core.RunFrame(c_Frame);
}

const std::string& Playthrough::ScriptName()
{
    return Engine().Get<ScriptModel>().Name;
}

ScriptIndex Playthrough::Position()
{
    return {ScriptName(), State().CommandIndex};
}

const CommandBase* Playthrough::Current()
{
    const CommandList& list = Engine().Get<ScriptModel>().CommandList;
    const int index = State().CommandIndex;
    // The range is tested on the signed index, since -1 cast to size_t would become a huge number.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

std::vector<std::string> Playthrough::Errors() const
{
    std::vector<std::string> errors;
    for (const TestSupport::LogEntry& entry : Log.Entries)
        if (entry.Level == Platform::LogLevel::Error)
            errors.push_back(entry.Message);
    return errors;
}

bool Playthrough::PlayUntil(const std::function<bool()>& stop, int maxFrames)
{
    // A finished story ends the loop before anything more is answered. The condition is tested
    // only after a frame, so one that already holds still costs a frame. The default of 20000
    // frames is 5000 seconds of play time.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (State().IsFinished)
            return false;
        Answer();
        State().IsClick = true;
        Core.RunFrame(c_Frame);
        // A set, so waiting several frames at one command leaves a single entry.
        Stops.insert(Position());
        if (stop())
            return true;
    }
    return false;
}

void Playthrough::Idle(double seconds)
{
    // The small margin keeps a rounding error in the sum from adding a frame. One second gives
    // four frames; 0.3 gives two, so time is rounded up to whole frames.
    for (double t = 0; t < seconds - 1e-9; t += c_Frame)
        Core.RunFrame(c_Frame);
}

bool Playthrough::PlayTo(const std::string& script, int index)
{
    return PlayUntil([&] { return ScriptName() == script && State().CommandIndex == index; });
}

bool Playthrough::PlayToEnd()
{
    // The condition never holds, so the call returns false both at the story's end and at the
    // frame limit; the finished flag tells the two apart.
    PlayUntil([] { return false; });
    return State().IsFinished;
}

void Playthrough::Answer()
{
    if (ChoiceUIManager* choices = ChoiceUIManager::Instance(); choices != nullptr && choices->ChoiceCallback && IsChoiceShown()) {
        if (Choices.size() >= Picks.size())
            throw std::logic_error("no pick left for the choice list at " + std::to_string(State().CommandIndex));
        // The number of lists answered so far is the index of the next pick: with Picks {1, 0} and
        // one list answered, the second list gets option 0.
        const int pick = Picks[Choices.size()];
        // The position is recorded before confirming, because the callback may move the story on.
        // The phone and the quiz below keep the same order.
        Choices.push_back(Position());
        choices->Confirm(pick);
    }
    if (PhoneManager* phone = PhoneManager::Instance(); phone != nullptr && phone->CallBack()) {
        PhoneCloses.push_back(Position());
        phone->OnCloseButton();
    }
    AnswerQuiz();
}

bool Playthrough::IsChoiceShown()
{
    const Platform::GameObject* panel = GameplayTest::FindObject("GameplayCanvas/ChoicePanel");
    return panel != nullptr && panel->ActiveSelf();
}

bool Playthrough::IsPhoneWaiting()
{
    const Platform::GameObject* panel = GameplayTest::FindObject("GameplayCanvas/PhonePanel");
    const PhoneManager* phone = PhoneManager::Instance();
    return panel != nullptr && panel->ActiveSelf() && phone != nullptr && phone->CallBack();
}

void Playthrough::AnswerQuiz()
{
    if (Platform::GameObject* result = GameplayTest::FindObject("GameplayCanvas/ExerciseResult");
        result != nullptr && result->ActiveSelf()) {
        result->GetComponent<ExerciseResultController>()->Close();
        // An open result uses up the quiz's turn for this frame, so the exercise panel is not
        // touched while the result is up.
        return;
    }
    ExerciseManager* quiz = ExerciseManager::Instance();
    Platform::GameObject* panel = GameplayTest::FindObject("GameplayCanvas/ExercisePanel");
    if (quiz == nullptr || panel == nullptr || !panel->ActiveSelf())
        return;
    const std::vector<ExerciseManager::RuntimeQuestionData>& answers = quiz->RuntimeData();
    // A negative answer means not answered yet. The first question is enough to look at, since the
    // loop below answers them all in one go. With no questions loaded nothing is done.
    const bool unanswered = !answers.empty() && answers.front().Answer < 0;
    const auto* command = dynamic_cast<const StartExercise*>(Current());
    if (!unanswered || command == nullptr)
        return;
    const std::shared_ptr<ExerciseData> data = ExerciseDataObject::Load(command->ExerciseName.ValueOrEmpty());
    // Relies on the quiz standing at its first question. Next is called after the last question
    // too, before the submission.
    for (const QuestionData& question : data->Questions) {
        quiz->ChooseAnswer(question.CorrectAnswerIndex);
        quiz->Next();
    }
    Quizzes.push_back(Position());
    quiz->Submit();
}

int FullMarks(const CommandList& list, int quizIndex)
{
    // A wrong index fails loudly: at() throws when it is out of range, and the reference cast
    // throws when the command is no StartExercise.
    const auto& quiz = dynamic_cast<const StartExercise&>(*list.at(static_cast<std::size_t>(quizIndex)));
    int total = 0;
    for (const QuestionData& question : ExerciseDataObject::Load(quiz.ExerciseName.ValueOrEmpty())->Questions)
        total += question.Score;
    return total;
}

void ExpectLinesShown(const Playthrough& play, const std::string& script, const CommandList& list,
                      const std::vector<int>& taken, const std::vector<int>& skipped)
{
    const auto isLine = [&](int i) { return dynamic_cast<const Say*>(list.at(static_cast<std::size_t>(i)).get()) != nullptr; };
    for (int i : taken) {
        // Only lines are required among the taken commands, since others may pass within a frame
        // without a stop. Among the skipped ones a stop at any class of command is an error.
        if (isLine(i)) {
            EXPECT_TRUE(play.Stops.contains({script, i})) << script << " line " << i << " is not shown";
        }
    }
    for (int i : skipped)
        EXPECT_FALSE(play.Stops.contains({script, i})) << script << " command " << i << " runs on the other branch";
}

}  // namespace Oskelt::EpisodeTests
