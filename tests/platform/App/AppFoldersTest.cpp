/*
 * Checks where persistent data, the desktop folder and the running binary are found, by steering
 * the process environment and the current folder and comparing the returned paths. AppFoldersTest
 * cases work under a fresh temporary folder, and ScopedEnv objects point HOME and the XDG
 * variables into it. The environment and the data path override are shared by the whole process,
 * so ScopedEnv puts its variable back when it leaves scope, and TearDown clears the override
 * before the folder is deleted.
 */
#include "platform/App/AppFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using Platform::AppFolders;
namespace fs = std::filesystem;

namespace {

// Sets (or with nullopt unsets) an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_Name(name)
    {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // that getenv returned. A variable that was not set leaves m_Old as nullopt, so the
        // destructor unsets it instead of leaving an empty value behind.
        if (const char* old = std::getenv(name))
            m_Old = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(m_Old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value)
            setenv(m_Name, value->c_str(), 1);
        else
            unsetenv(m_Name);
    }
    const char* m_Name;
    std::optional<std::string> m_Old;
};

class AppFoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "oskelt-app-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern then holds the name of the folder it created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    void TearDown() override
    {
        AppFolders::SetPersistentDataPath({});
        fs::remove_all(Folder);
    }

    fs::path Folder;
};

}  // namespace

TEST_F(AppFoldersTest, PersistentDataFolderFollowsXdgAndTheRunOverrideAndIsCreated)
{
    ScopedEnv home("HOME", (Folder / "home").string());
    {
        ScopedEnv dataHome("XDG_DATA_HOME", (Folder / "xdg-data").string());
        EXPECT_EQ(AppFolders::PersistentDataPath(), Folder / "xdg-data" / "Oskelt");
        EXPECT_TRUE(fs::is_directory(Folder / "xdg-data" / "Oskelt"));
    }
    {
        ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
        // The answer differs from the block above within one process, so the result must follow
        // the environment at each call and not be remembered.
        EXPECT_EQ(AppFolders::PersistentDataPath(), Folder / "home" / ".local" / "share" / "Oskelt");
    }
    {
        ScopedEnv dataHome("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
        EXPECT_EQ(AppFolders::PersistentDataPath(), Folder / "home" / ".local" / "share" / "Oskelt");
    }

    AppFolders::SetPersistentDataPath(Folder / "run" / "data");
    EXPECT_EQ(AppFolders::PersistentDataPath(), Folder / "run" / "data");
    EXPECT_TRUE(fs::is_directory(Folder / "run" / "data"));
    // An empty path takes the override away, and the lookup goes back to the environment.
    AppFolders::SetPersistentDataPath({});
    EXPECT_EQ(AppFolders::PersistentDataPath(), Folder / "home" / ".local" / "share" / "Oskelt");
}

TEST_F(AppFoldersTest, RelativeDataDirIsTakenFromTheCurrentFolderWhenSet)
{
    fs::path previous = fs::current_path();
    fs::current_path(Folder);
    AppFolders::SetPersistentDataPath("data-dir");
    // Going back before the query shows that a relative path is tied to the folder that was
    // current when it was set.
    fs::current_path(previous);
    // The temporary folder may be reached through a symbolic link while the current folder is
    // reported resolved, hence canonical.
    EXPECT_EQ(AppFolders::PersistentDataPath(), fs::canonical(Folder) / "data-dir");
}

TEST_F(AppFoldersTest, DesktopFolderComesFromUserDirsElseHomeDesktop)
{
    ScopedEnv home("HOME", (Folder / "home").string());
    // Another guard on the same variable follows near the end of this test. The two unwind in
    // reverse order, so the value from before the test comes back last.
    ScopedEnv configHome("XDG_CONFIG_HOME", (Folder / "config").string());
    EXPECT_EQ(AppFolders::DesktopPath(), Folder / "home" / "Desktop");  // no user-dirs.dirs

    fs::create_directories(Folder / "config");
    struct Case {
        const char* Line;
        fs::path Expected;
    };
    // For "$HOME/" the expected path has no trailing slash, and path comparison would notice one.
    // Escaped quotes lose their backslashes, while a commented or relative entry counts as no
    // entry and gives ~/Desktop.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/桌面\"", Folder / "home" / "桌面"},
        {"XDG_DESKTOP_DIR=\"/srv/desk top\"", "/srv/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", Folder / "home"},
        {"XDG_DESKTOP_DIR=\"$HOME/a \\\"b\\\"\"", Folder / "home" / "a \"b\""},
        {"# XDG_DESKTOP_DIR=\"/commented\"", Folder / "home" / "Desktop"},
        {"XDG_DESKTOP_DIR=\"relative\"", Folder / "home" / "Desktop"},
    };
    for (const Case& c : cases) {
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // DesktopPath reads a complete file holding just this case.
        std::ofstream(Folder / "config" / "user-dirs.dirs")
            << "# written by a test\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n" << c.Line << "\n";
        EXPECT_EQ(AppFolders::DesktopPath(), c.Expected) << c.Line;
    }

    // Without XDG_CONFIG_HOME the file is looked for in ~/.config.
    ScopedEnv noConfigHome("XDG_CONFIG_HOME", std::nullopt);
    fs::create_directories(Folder / "home" / ".config");
    std::ofstream(Folder / "home" / ".config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    EXPECT_EQ(AppFolders::DesktopPath(), Folder / "home" / "Schreibtisch");
}

TEST(AppFolders, ApplicationDataPathHoldsTheRunningBinaryAndVersionIsSet)
{
    fs::path folder = AppFolders::ApplicationDataPath();
    EXPECT_TRUE(fs::exists(folder / "platform_core_tests")) << folder;
    EXPECT_EQ(AppFolders::Version(), OSKELT_VERSION);
    EXPECT_FALSE(AppFolders::Version().empty());
}
