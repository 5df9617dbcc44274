// The splash: first-start flag, the automatic save taken before it is read, the resume question
// and its answers, the picture timings and skipping, pictures decoded only when their turn comes.

#include "game/UI/Common/ShellTestSupport.h"

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "Support/TempFolder.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "game/UI/Scene/SplashScene/SplashManager.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Json/Json.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/Button.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/Text.h"

using namespace Oskelt;

namespace {

// Pictures in a folder of their own whose decoding waits, path by path, until the test lets it
// go; it notes which pictures were made into textures.
class HeldPictures {
public:
    explicit HeldPictures(std::initializer_list<const char*> paths) : Store({m_Folder.Path})
    {
        for (const char* path : paths) {
            std::filesystem::create_directories((m_Folder.Path / path).parent_path());
            ServicesTest::WriteFile(m_Folder.Path / (std::string(path) + ".png"), path);
            m_Held.insert(path);
        }
        Store.RegisterLoader<Platform::Texture2D, std::string>(
            Platform::AssetKind::Picture,
            [this](std::span<const uint8_t> bytes) {
                const std::string path(bytes.begin(), bytes.end());
                while (IsHeld(path))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return std::make_shared<std::string>(path);
            },
            [this](std::string& path) {
                m_Made.push_back(path);
                return std::make_shared<Platform::Texture2D>(4, 4);
            });
    }
    ~HeldPictures()
    {
        const std::lock_guard lock(m_Mutex);
        m_Held.clear();
    }

    void Release(const std::string& path)
    {
        const std::lock_guard lock(m_Mutex);
        m_Held.erase(path);
    }
    /// The pictures made into textures, in order.
    const std::vector<std::string>& Made() const { return m_Made; }

private:
    bool IsHeld(const std::string& path)
    {
        const std::lock_guard lock(m_Mutex);
        return m_Held.count(path) != 0;
    }

    TestSupport::TempFolder m_Folder;
    std::mutex m_Mutex;
    std::set<std::string> m_Held;
    std::vector<std::string> m_Made;

public:
    Platform::AssetStore Store;
};

class SplashManagerTest : public ShellTest::ShellFixture {
protected:
    /// Loads the splash scene with `pictures` pictures of the given timing (its first frame not yet run).
    SplashManager& LoadSplash(int pictures, float in = 0.5f, float hold = 1, float out = 0.5f)
    {
        Core.Scenes().LoadSceneNow(c_SplashSceneName);
        SplashManager* splash = nullptr;
        for (Platform::GameObject* root : Core.GetWorld().RootObjects(Core.GetWorld().ActiveSceneId()))
            if (auto* found = root->GetComponent<SplashManager>())
                splash = found;
        splash->m_SplashDataArray.clear();
        for (int i = 0; i < pictures; ++i)
            splash->m_SplashDataArray.push_back({std::make_shared<Platform::Texture2D>(4, 4), in, hold, out});
        return *splash;
    }
    /// Loads the splash scene with pictures named by path, decoded by `pictures` (first frame not yet run).
    SplashManager& LoadSplashFrom(HeldPictures& pictures, std::initializer_list<const char*> paths)
    {
        SplashManager& splash = LoadSplash(0);
        for (const char* path : paths)
            splash.m_SplashDataArray.push_back({nullptr, 0.5f, 1, 0.5f, path});
        splash.m_PictureStore = &pictures.Store;
        return splash;
    }
    /// Runs short frames until `done` holds, for at most two seconds of real time.
    template <class Done>
    bool FramesUntil(Done done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void WritePlayingSave(const std::string& text) { ServicesTest::WriteFile(Folder.Data() / "Playing.json", text); }
    bool PlayingSaveExists() const { return std::filesystem::exists(Folder.Data() / "Playing.json"); }
    static std::string SavedGame()
    {
        Archive archive;
        archive.ScriptName = "E01";
        archive.TargetIndex = 42;
        return Platform::ToJson(archive);
    }
    void TapKey()
    {
        Keys.QueueKey(Platform::KeyCode::Space, true);
        Keys.QueueKey(Platform::KeyCode::Space, false);
        Frame();
    }
    std::string Scene() { return Core.Scenes().ActiveSceneName(); }
};

TEST_F(SplashManagerTest, TheFirstStartCannotSkipAndLaterStartsCan)
{
    SplashManager& splash = LoadSplash(1);
    Frame();
    EXPECT_FALSE(splash.CanInterrupt());
    EXPECT_FALSE(PrefsManager::GetBool("Is_First_Load", true));
    Wait(0.3);
    TapKey();
    EXPECT_EQ(splash.PlayIndex(), 0);  // the key did nothing

    SplashManager& again = LoadSplash(1);
    Frame();
    EXPECT_TRUE(again.CanInterrupt());
}

TEST_F(SplashManagerTest, OnePictureOfOneTwoOneSecondsRequestsTheTitleAfterFourPointOneSeconds)
{
    LoadSplash(1, 1, 2, 1);
    Frame(0.0);
    Wait(4.0, 0.02);
    EXPECT_EQ(Scene(), c_SplashSceneName);
    Wait(0.14, 0.02);
    EXPECT_EQ(Scene(), c_TitleSceneName);
    EXPECT_FALSE(LoadAnimationManager::Instance()->ColorImage->RaycastTarget());  // lifting over the title
}

TEST_F(SplashManagerTest, AKeySkipsToTheNextPictureAndAfterTheLastToTheTitle)
{
    PrefsManager::SetBool("Is_First_Load", false);
    SplashManager& splash = LoadSplash(3);
    Frame();
    Wait(2.1);  // into the second picture
    ASSERT_EQ(splash.PlayIndex(), 1);
    TapKey();
    EXPECT_EQ(splash.PlayIndex(), 2);
    EXPECT_EQ(splash.m_SplashRawImage->GetTexture(), splash.m_SplashDataArray[2].Texture);
    Wait(0.5);
    TapKey();
    EXPECT_EQ(Scene(), c_TitleSceneName);
}

TEST_F(SplashManagerTest, ASavedGameIsTakenBeforeItIsReadAndOfferedOnce)
{
    PrefsManager::SetBool("Is_First_Load", false);
    WritePlayingSave(SavedGame());
    SplashManager& splash = LoadSplash(1);
    Frame();
    EXPECT_FALSE(PlayingSaveExists());
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "是否继续上次游玩的进度？");
    EXPECT_EQ(OpenBox()->m_LeftButtonText->GetText(), "是");
    EXPECT_EQ(OpenBox()->m_RightButtonText->GetText(), "否");
    TapKey();  // no skipping while the question is open
    EXPECT_FALSE(splash.HasStartPlay());

    Wait(0.4);
    ClickOn(*OpenBox()->m_LeftButton);
    EXPECT_FALSE(splash.HasStartPlay());  // no pictures on this path
    Wait(0.9);
    EXPECT_EQ(GameplayLoads, 0);
    Wait(0.2);
    EXPECT_EQ(GameplayLoads, 1);
    ASSERT_TRUE(GameplayLink::PendingArchive().has_value());
    EXPECT_EQ(GameplayLink::PendingArchive()->TargetIndex, 42);
    EXPECT_GT(CurtainAlpha(), 0.5f);  // lifting over the new scene
    Wait(1.1);
    EXPECT_FALSE(LoadAnimationManager::Instance()->ColorObject->ActiveSelf());
}

TEST_F(SplashManagerTest, NoOrTheCancelInputPlaysThePictures)
{
    for (const bool useCancel : {false, true}) {
        WritePlayingSave(SavedGame());
        SplashManager& splash = LoadSplash(2);
        Frame();
        ASSERT_NE(OpenBox(), nullptr);
        if (useCancel)
            PressEscape();
        else
            OpenBox()->OnRightButtonClick();
        EXPECT_TRUE(splash.HasStartPlay()) << useCancel;
        EXPECT_EQ(splash.PlayIndex(), 0) << useCancel;
        EXPECT_FALSE(PlayingSaveExists());
        EXPECT_EQ(GameplayLoads, 0);
        Wait(0.4);
    }
}

TEST_F(SplashManagerTest, ADamagedOrNullSaveIsReportedAndTheSplashGoesOn)
{
    for (const char* text : {"{\"ScriptName\": ", "null", "[1, 2]"}) {
        WritePlayingSave(text);
        LoadSplash(0);
        Frame();
        EXPECT_FALSE(PlayingSaveExists()) << text;
        EXPECT_EQ(OpenBox(), nullptr) << text;
        EXPECT_TRUE(Log.Contains(Platform::LogLevel::Warning, "自动存档")) << text;
        Frame();
        EXPECT_EQ(Scene(), c_TitleSceneName) << text;  // no pictures: the title at once
        Log.Entries.clear();
    }
}

TEST_F(SplashManagerTest, APictureIsMadeWhenItsTurnComesAndOneSkippedWhileDecodingNever)
{
    PrefsManager::SetBool("Is_First_Load", false);
    HeldPictures pictures{"Splash/A", "Splash/B", "Splash/C"};
    SplashManager& splash = LoadSplashFrom(pictures, {"Splash/A", "Splash/B", "Splash/C"});
    Platform::RawImage& image = *splash.m_SplashRawImage;
    Frame();
    Wait(1.0);  // A is decoding: its timeline waits, and nothing is drawn meanwhile
    EXPECT_EQ(splash.PlayIndex(), 0);
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_TRUE(pictures.Made().empty());

    pictures.Release("Splash/A");
    ASSERT_TRUE(FramesUntil([&] { return image.GetTexture() != nullptr; }));
    EXPECT_TRUE(image.IsEnabled());
    Wait(0.7);
    EXPECT_NEAR(image.GetColor().A, 1.0f, 0.01f);  // the whole fade-in, from its start

    TapKey();  // on to B, still decoding
    TapKey();  // B skipped before it is in: on to C
    pictures.Release("Splash/B");  // its decoding, if it had begun, ends; its result is dropped
    pictures.Release("Splash/C");
    ASSERT_TRUE(FramesUntil([&] { return image.GetTexture() != nullptr; }));
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
    FramesUntil([&] { return std::chrono::steady_clock::now() > settled; });  // time for B to end, had it begun
    EXPECT_EQ(pictures.Made(), (std::vector<std::string>{"Splash/A", "Splash/C"}));
    EXPECT_EQ(pictures.Store.CachedCount(), 1u);  // A was let go when B's turn came
}

TEST_F(SplashManagerTest, APictureThatCannotBeLoadedIsReportedAndTheNextOnePlays)
{
    HeldPictures pictures{"Splash/C"};
    pictures.Release("Splash/C");
    SplashManager& splash = LoadSplashFrom(pictures, {"Splash/Missing", "Splash/C"});
    Frame();
    ASSERT_TRUE(FramesUntil([&] { return splash.PlayIndex() == 1 && splash.m_SplashRawImage->GetTexture() != nullptr; }));
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Warning, "加载 Splash/Missing 失败"));
}

}  // namespace
