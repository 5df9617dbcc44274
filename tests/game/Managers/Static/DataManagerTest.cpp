/*
 * Checks how DataManager keeps the game's files: named strings, numbered archive slots with an
 * optional screenshot, and the choice of a font file. Each test calls the static functions and
 * then looks at the temporary data folder directly, so what is on disk is checked apart from what
 * the loaders return. Strings are written to a temporary file that is then renamed over the
 * target, and the last test breaks into that sequence through a fault hook. Missing data is
 * reported as null, while a path or slot number out of bounds throws.
 */
#include "game/Managers/Static/DataManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/Managers/Static/AtomicFile.h"
#include "game/Managers/ServicesTestSupport.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Render/Png.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/Texture2D.h"

using namespace Oskelt;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class DataFolder : public ServicesTest::ServicesFixture {};

}  // namespace

TEST_F(DataFolder, FirstReadCreatesTheStandardFoldersAndFindsNothing)
{
    // The read itself creates the folders, although it finds no preferences and returns null.
    EXPECT_TRUE(DataManager::LoadPrefs().IsNull());
    EXPECT_TRUE(fs::is_directory(Folder.Data()));
    EXPECT_TRUE(fs::is_directory(Folder.Data() / "Archive"));
    EXPECT_TRUE(fs::is_directory(Folder.Data() / "ReadDialog"));
    EXPECT_EQ(DataManager::PathDatabase::GetArchivePath(7), Folder.Data() / "Archive" / "7");
    // Asking for a slot's path only computes it; the folder must not appear until something is
    // saved.
    EXPECT_FALSE(fs::exists(Folder.Data() / "Archive" / "7"));
}

TEST_F(DataFolder, StringsAreWrittenWholeAndReadBack)
{
    DataManager::SaveString("Playing.json", "a long first text");
    // The second text is shorter on purpose: writing over the old bytes in place would leave the
    // tail of the first text behind.
    DataManager::SaveString("Playing.json", "short");
    EXPECT_EQ(DataManager::LoadString("Playing.json"), "short");
    EXPECT_FALSE(fs::exists(AtomicTemporaryPath(Folder.Data() / "Playing.json")));

    // The standard folder is gone by now, so the save has to create the parent folder again by
    // itself.
    fs::remove_all(Folder.Data() / "ReadDialog");
    DataManager::SaveString("ReadDialog/E01.json", "[]");
    EXPECT_EQ(ReadFile(Folder.Data() / "ReadDialog" / "E01.json"), "[]");

    DataManager::DeleteString("Playing.json");
    EXPECT_TRUE(DataManager::LoadString("Playing.json").IsNull());
}

// Deleting is the exception to the creation of folders on first use: with nothing to delete, not
// even the data folder appears.
TEST_F(DataFolder, DeletingAMissingStringCreatesNothing)
{
    DataManager::DeleteString("Playing.json");
    EXPECT_FALSE(fs::exists(Folder.Data()));
}

TEST_F(DataFolder, PathsThatWouldLeaveTheDataFolderAreRefused)
{
    // The third path goes down one folder and up two, so it ends outside although it starts
    // inside. A backslash is refused even where it is an ordinary character, and so is the empty
    // path, which names no file.
    for (const char* path : {"../Prefs.txt", "/etc/passwd", "ReadDialog/../../x.json", "a\\b", ""}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(DataManager::SaveString(path, "x"), Platform::UnsafePathError);
        EXPECT_THROW(DataManager::LoadString(path), Platform::UnsafePathError);
        EXPECT_THROW(DataManager::DeleteString(path), Platform::UnsafePathError);
    }
    EXPECT_FALSE(fs::exists(Folder.Root / "Prefs.txt"));
    for (int index : {-1, 100})
        EXPECT_THROW(DataManager::SaveArchive("{}", nullptr, index), std::out_of_range);
}

TEST_F(DataFolder, SlotFilesAreReplacedAndOtherFilesLeftAlone)
{
    const fs::path slot = Folder.Data() / "Archive" / "5";
    DataManager::SaveArchive("old", nullptr, 5);
    WriteFile(slot / "note.txt", "mine");
    Platform::Texture2D thumbnail(4, 2);
    // One marked pixel away from the origin, so that a flipped or shifted picture would not pass
    // the check below.
    thumbnail.SetPixel32(3, 1, {10, 20, 30, 255});
    DataManager::SaveArchive("new", &thumbnail, 5);
    EXPECT_EQ(DataManager::LoadArchive(5), "new");
    const std::string png = ReadFile(slot / "Screenshot.png");
    const Platform::PngImage decoded = Platform::Png::Decode(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    EXPECT_EQ(decoded.Width, 4);
    // Four bytes per pixel and four pixels per row: (1 * 4 + 3) * 4 = 28 is the red byte of pixel
    // (3, 1), and 29 is its green byte, 20. Row 1 is still row 1 after decoding.
    EXPECT_EQ(decoded.Pixels[(1 * 4 + 3) * 4 + 1], 20);
    EXPECT_EQ(ReadFile(slot / "note.txt"), "mine");
    EXPECT_EQ(DataManager::GetScreenshotPath(5), slot / "Screenshot.png");
    EXPECT_FALSE(DataManager::GetScreenshotPath(6).has_value());
    {
        Platform::RecordingRenderDevice device;
        // Loading a screenshot makes a texture, so a render device has to be current first.
        Platform::IRenderDevice::SetCurrent(&device);
        const auto loaded = DataManager::LoadScreenshot(5);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Width(), 4);
        EXPECT_EQ(loaded->Height(), 2);
        EXPECT_EQ(DataManager::LoadScreenshot(6), nullptr);
        // Cleared while the device still exists; otherwise the current device would point to a
        // local that is gone.
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    // Saved again with no thumbnail: the old picture would show a later game's slot wrongly.
    DataManager::SaveArchive("newer", nullptr, 5);
    EXPECT_FALSE(fs::exists(slot / "Screenshot.png"));
    EXPECT_EQ(DataManager::LoadArchive(5), "newer");

    DataManager::DeleteArchive(5);
    // Deleting removes the whole folder, note.txt included, whereas saving leaves such files
    // alone.
    EXPECT_FALSE(fs::exists(slot));
    EXPECT_TRUE(DataManager::LoadArchive(5).IsNull());
    DataManager::DeleteArchive(6);  // no folder: nothing happens
}

TEST_F(DataFolder, AFolderWithoutArchiveJsonHoldsNoSavedGame)
{
    // The folder alone does not count as a saved game, neither for loading nor for listing.
    fs::create_directories(Folder.Data() / "Archive" / "3");
    EXPECT_TRUE(DataManager::LoadArchive(3).IsNull());
    EXPECT_TRUE(DataManager::ListArchiveFiles().empty());
}

TEST_F(DataFolder, ChooseFontAsksForOneFontFileAndReportsAnEmptyChoice)
{
    OpenFileDialogRequest asked;
    // Two files are returned though only one was asked for; the first is taken.
    std::vector<std::string> answer = {"/fonts/A.ttf", "/fonts/B.ttf"};
    // Both locals are captured by reference, so the request can be examined afterwards and
    // clearing `answer` changes the next reply.
    DataManager::SetFileDialog([&](const OpenFileDialogRequest& request) {
        asked = request;
        return answer;
    });
    EXPECT_EQ(DataManager::ChooseFont(), "/fonts/A.ttf");
    EXPECT_EQ(asked.Title, "选择字体");
    EXPECT_EQ(asked.FilterName, "字体文件");
    EXPECT_EQ(asked.Extensions, (std::vector<std::string>{"ttf", "ttc", "otf"}));
    EXPECT_FALSE(asked.Multiselect);

    answer.clear();
    EXPECT_TRUE(DataManager::ChooseFont().IsNull());
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Error, "路径为空"));
}

TEST_F(DataFolder, AnInterruptedWriteLeavesTheOldFileWhole)
{
    DataManager::SaveString("Playing.json", "old game");
    // The first stage fails with the temporary file half written, the second with it complete but
    // not yet renamed. In both the target has not been touched.
    for (AtomicWriteStage stage : {AtomicWriteStage::PartlyWritten, AtomicWriteStage::BeforeRename}) {
        // Each turn installs a new hook, which throws at its own stage and lets the other pass.
        SetAtomicWriteFaultHook([stage](AtomicWriteStage now, const fs::path&) {
            if (now == stage)
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "disk full");
        });
        EXPECT_THROW(DataManager::SaveString("Playing.json", "new game, much longer"), std::system_error);
        EXPECT_EQ(DataManager::LoadString("Playing.json"), "old game");
        // The failed write also removes its temporary file, so no remains pile up beside the saved
        // game.
        EXPECT_FALSE(fs::exists(AtomicTemporaryPath(Folder.Data() / "Playing.json")));
    }
}
