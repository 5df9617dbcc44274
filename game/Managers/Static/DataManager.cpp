/*
 * Maps preferences, save slots and named text files to paths below one root folder and moves their
 * contents to and from disk. The paths are built on first use and cached until UseRootPath or
 * Reset drops them. Most operations first call Check, which creates the fixed folders, then read
 * through ReadDataFile or write through WriteFileAtomically. Slot operations validate the index
 * before touching the disk, and paths given by callers go through ContainedPath first. Thumbnails
 * can also be loaded by a routine that spreads the work over later frames.
 */
#include "game/Managers/Static/DataManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <span>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "game/Managers/Static/AtomicFile.h"
#include "game/Managers/Static/DataFileReader.h"
#include "game/Plugins/Tarvo/Runtime/TarvoAsyncExtension.h"
#include "game/Utils/Extension.h"
#include "platform/App/AppFolders.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Core/Log.h"
#include "platform/Core/Routine.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/Texture2D.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {
namespace {

namespace fs = std::filesystem;

struct Paths {
    fs::path Root;
    fs::path FirstLevel;
    fs::path Archive;
    fs::path Prefs;
    fs::path ReadDialog;
    fs::path ArchiveInfo;
};

// An empty path here means that the platform's folder is used.
fs::path& RootOverride()
{
    static fs::path root;
    return root;
}

// Empty until GetPaths fills it; emptying it again forces the paths to be rebuilt from the current
// root.
std::optional<Paths>& CurrentPaths()
{
    static std::optional<Paths> paths;
    return paths;
}

// The PathDatabase getters return references into this cache, so none of them may be kept across
// UseRootPath or Reset. The set is completed in a local value first, so an exception on the way
// leaves the cache empty rather than half filled.
const Paths& GetPaths()
{
    auto& paths = CurrentPaths();
    if (!paths) {
        Paths made;
        made.Root = RootOverride().empty() ? Platform::AppFolders::PersistentDataPath() : RootOverride();
        made.FirstLevel = made.Root / ".PleaseDoNotModify";
        made.Archive = made.FirstLevel / "Archive";
        made.Prefs = made.FirstLevel / "Prefs.txt";
        made.ReadDialog = made.FirstLevel / "ReadDialog";
        made.ArchiveInfo = made.Archive / "ArchiveInfo.json";
        paths = std::move(made);
    }
    return *paths;
}

DataManager::FileDialog& Dialog()
{
    static DataManager::FileDialog dialog;
    return dialog;
}

// Makes one level only, so the parent must already exist. The parent is flushed because the new
// folder's entry is stored there.
void CreateFolder(const fs::path& folder)
{
    if (fs::is_directory(folder))
        return;
    fs::create_directory(folder);
    SyncFolder(folder.parent_path());
}

// Creates `folder` and any missing parents, each one flushed into its own parent.
void CreateFolders(const fs::path& folder)
{
    if (folder.empty() || fs::is_directory(folder))
        return;
    // Parents come first, since CreateFolder makes a single level. For "a/b/c" with only "a"
    // present, the recursion stops at "a", then "b" and "c" are made in that order.
    CreateFolders(folder.parent_path());
    CreateFolder(folder);
}

// Removes `file` and flushes its folder; a missing file is nothing to do.
void RemoveFile(const fs::path& file)
{
    if (::unlink(file.c_str()) == 0)
        SyncFolder(file.parent_path());
    else if (errno != ENOENT && errno != ENOTDIR)
        throw std::system_error(errno, std::generic_category(), "remove " + file.string());
}

// An entry whose status cannot be read counts as absent and gives false, just like a missing one.
// The rename itself is left to KeepDamagedCopy, whose empty result means that no copy was kept.
bool KeepIfPresent(const fs::path& file)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)))  // the entry itself: a link loop is there too
        return false;
    return !KeepDamagedCopy(file).empty();
}

// A slot folder's name is the index in plain decimal: "7", never "07" or "+7".
std::optional<int> SlotIndexOfFolderName(const std::string& name)
{
    // Two digits at most keeps the result within 0 to 99, which matches c_SlotCount; a larger slot
    // count needs a longer limit here. "0" and "42" pass, while "07" and "100" are refused.
    if (name.empty() || name.size() > 2 || (name.size() > 1 && name[0] == '0'))
        return std::nullopt;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return Platform::ParseInt(name);
}

}  // namespace

const fs::path& DataManager::PathDatabase::RootPath() { return GetPaths().Root; }
const fs::path& DataManager::PathDatabase::FirstLevelPath() { return GetPaths().FirstLevel; }
const fs::path& DataManager::PathDatabase::ArchivePath() { return GetPaths().Archive; }
const fs::path& DataManager::PathDatabase::PrefsFilePath() { return GetPaths().Prefs; }
const fs::path& DataManager::PathDatabase::ReadDialogPath() { return GetPaths().ReadDialog; }
const fs::path& DataManager::PathDatabase::ArchiveInfoFilePath() { return GetPaths().ArchiveInfo; }

// Does not check the range itself; the slot methods call CheckSlotIndex first. The plain decimal
// form must stay in step with SlotIndexOfFolderName, which reads it back when slots are listed.
fs::path DataManager::PathDatabase::GetArchivePath(int index)
{
    return ArchivePath() / Platform::FormatInt(index);
}

void DataManager::CheckSlotIndex(int index)
{
    if (index < 0 || index >= c_SlotCount)
        throw std::out_of_range("Save slot index out of range (0 to 99): " + Platform::FormatInt(index));
}

// Both steps belong together: without dropping the cache, the paths of the old root would stay in
// use.
void DataManager::PathDatabase::UseRootPath(fs::path root)
{
    RootOverride() = std::move(root);
    CurrentPaths().reset();
}

// The order matters, because the data folder must exist before the two folders inside it can be
// made. The root itself is not created here and has to exist already.
void DataManager::Check()
{
    CreateFolder(PathDatabase::FirstLevelPath());
    CreateFolder(PathDatabase::ArchivePath());
    CreateFolder(PathDatabase::ReadDialogPath());
}

Platform::NullableString DataManager::LoadPrefs()
{
    // Even a load creates the folders, so a first start with no preferences leaves an empty data
    // folder behind and returns null.
    Check();
    return ReadDataFile(PathDatabase::PrefsFilePath());
}

void DataManager::SavePrefs(const std::string& prefs)
{
    Check();
    WriteFileAtomically(PathDatabase::PrefsFilePath(), prefs);
}

bool DataManager::KeepDamagedPrefs()
{
    return KeepIfPresent(PathDatabase::PrefsFilePath());
}

Platform::NullableString DataManager::LoadArchiveInfo()
{
    Check();
    return ReadDataFile(PathDatabase::ArchiveInfoFilePath());
}

void DataManager::SaveArchiveInfo(const std::string& archive)
{
    Check();
    WriteFileAtomically(PathDatabase::ArchiveInfoFilePath(), archive);
}

bool DataManager::KeepDamagedArchiveInfo()
{
    return KeepIfPresent(PathDatabase::ArchiveInfoFilePath());
}

// The saved game is written last. ListArchiveFiles recognizes a slot by that file, so a first save
// cut short after the picture leaves a folder that is not listed as a game.
void DataManager::SaveArchive(const std::string& archive, const Platform::Texture2D* screenshot, int index)
{
    CheckSlotIndex(index);
    Check();
    const fs::path folder = PathDatabase::GetArchivePath(index);
    CreateFolder(folder);
    if (screenshot) {
        const std::vector<std::uint8_t> png = screenshot->EncodeToPNG();
        // The view borrows the encoded bytes without copying them, so png has to live until the
        // write returns.
        WriteFileAtomically(folder / PathDatabase::ScreenshotFileName,
                            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } else if (fs::remove(folder / PathDatabase::ScreenshotFileName)) {
        SyncFolder(folder);  // an older game's picture must not stand for this one
    }
    WriteFileAtomically(folder / PathDatabase::ArchiveFileName, archive);
}

void DataManager::DeleteArchive(int index)
{
    CheckSlotIndex(index);
    Check();
    const fs::path folder = PathDatabase::GetArchivePath(index);
    if (fs::is_directory(folder)) {
        // The game goes first, so a delete cut off half way leaves no game that the next start
        // would list again.
        RemoveFile(folder / PathDatabase::ArchiveFileName);
        // This clears the picture and whatever else is left. The flush then goes to the parent
        // folder, since that is where the slot's own entry disappeared.
        fs::remove_all(folder);
        SyncFolder(PathDatabase::ArchivePath());
    }
}

Platform::NullableString DataManager::LoadArchive(int index)
{
    CheckSlotIndex(index);
    Check();
    return ReadDataFile(PathDatabase::GetArchivePath(index) / PathDatabase::ArchiveFileName);
}

// Works from the folders alone, without the slot table. Anything that is not a folder with a valid
// slot name is skipped, as is a slot without a regular saved-game file, so stray entries do not
// spoil the list.
std::vector<std::pair<int, std::time_t>> DataManager::ListArchiveFiles()
{
    Check();
    std::vector<std::pair<int, std::time_t>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathDatabase::ArchivePath())) {
        std::error_code error;
        if (!entry.is_directory(error))
            continue;
        const std::optional<int> index = SlotIndexOfFolderName(entry.path().filename().string());
        if (!index)
            continue;
        const fs::path file = entry.path() / PathDatabase::ArchiveFileName;
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        found.emplace_back(*index, status.st_mtime);
    }
    // Directory iteration has no defined order, so the slots are sorted by index here.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

// The answer holds only for the moment of the check. The file may vanish before it is opened, so
// both loaders handle a failed read as well.
std::optional<fs::path> DataManager::GetScreenshotPath(int index)
{
    CheckSlotIndex(index);
    Check();
    fs::path file = PathDatabase::GetArchivePath(index) / PathDatabase::ScreenshotFileName;
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::shared_ptr<Platform::Texture2D> DataManager::LoadScreenshot(int index)
{
    const std::optional<fs::path> file = GetScreenshotPath(index);
    if (!file)
        return nullptr;
    const Platform::NullableString bytes = ReadDataFile(*file);
    // Reached when the file disappeared after GetScreenshotPath had found it; the slot then counts
    // as having no thumbnail.
    if (bytes.IsNull())
        return nullptr;
    auto texture = std::make_shared<Platform::Texture2D>(960, 540);
    // As the page would show it: a picture that does not decode leaves the blank texture.
    texture->LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.Value().data()),
                                                     bytes.Value().size()));
    return texture;
}

namespace {

// The image worker's pixels (straight alpha, rows bottom-up) as a texture; uploaded here, on the
// main thread. The render layer samples every texture as stored, so `Linear` asks for nothing more.
std::shared_ptr<Platform::Texture2D> MakeThumbnailTexture(Tarvo::TarvoTextureData& data)
{
    const Platform::TextureFormat format = Tarvo::TarvoFormatExtension::ToTextureFormat(data.Format);
    auto texture = std::make_shared<Platform::Texture2D>(data.Width, data.Height, format, data.Mipmap);
    // The pixels must be in the texture before Apply, which is also told whether the texture may
    // give up its readable copy.
    texture->LoadRawTextureData(data.Pixels);
    texture->Apply(data.Mipmap, data.NoLongerReadable);
    return texture;
}

// The index and the callback are taken by value, so they live in the coroutine's own frame and
// survive the caller's return.
Platform::Routine LoadThumbnailRoutine(int index, DataManager::TextureCallback callback)
{
    co_await Platform::NextFrame();  // nothing below runs inside the caller's call
    // The index is first checked here, so a bad one throws inside the routine and not from the
    // call to LoadTextureAsync.
    const std::optional<fs::path> file = DataManager::GetScreenshotPath(index);
    if (!file || !callback)
        co_return;
    // The request is a local of the coroutine and so stays alive while the routine is suspended
    // waiting for it.
    Platform::FileReadRequest read = Platform::AssetStore::Shared().ReadFileAsync(*file);
    co_await Extension::ToTask(read);
    if (!read.Succeeded()) {
        // The file went away or could not be read: this slot shows no thumbnail, nothing else changes.
        Platform::Log::Warning("Could not read the thumbnail " + file->string() + ": " + read.Error());
        co_return;
    }
    std::vector<uint8_t> bytes = read.Bytes();
    co_await Tarvo::TarvoAsyncExtension::DecodeTextureRoutine(std::move(bytes), false, true, true, MakeThumbnailTexture,
                                                              std::move(callback), file->string());
}

}  // namespace

void DataManager::LoadTextureAsync(int index, TextureCallback callback)
{
    Platform::Runtime::Current().GetWorld().Routines().Start(nullptr, LoadThumbnailRoutine(index, std::move(callback)));
}

// A cancelled dialog and a missing back end both leave the list empty, so they share one outcome:
// an error in the log and null. The chosen path is only returned; nothing is stored or loaded
// here.
Platform::NullableString DataManager::ChooseFont()
{
    OpenFileDialogRequest request;
    request.Title = "选择字体";
    request.FilterName = "字体文件";
    request.Extensions = {"ttf", "ttc", "otf"};
    request.Multiselect = false;
    std::vector<std::string> paths;
    if (Dialog())
        paths = Dialog()(request);
    if (paths.empty()) {
        Platform::Log::Error("路径为空");
        return nullptr;
    }
    return paths.front();
}

void DataManager::SetFileDialog(FileDialog dialog)
{
    Dialog() = std::move(dialog);
}

// The path is checked before its folders are made, so a refused path creates nothing beyond the
// fixed folders. For "ReadDialog/a/b.json", the folder "a" is created when missing and then the
// file is written.
void DataManager::SaveString(std::string_view filePath, const std::string& str)
{
    Check();
    const fs::path file = Platform::ContainedPath(PathDatabase::FirstLevelPath(), filePath);
    if (file.has_parent_path())
        CreateFolders(file.parent_path());
    WriteFileAtomically(file, str);
}

Platform::NullableString DataManager::LoadString(std::string_view filePath)
{
    Check();
    return ReadDataFile(Platform::ContainedPath(PathDatabase::FirstLevelPath(), filePath));
}

// Unlike saving and loading, this does not call Check, so deleting from a data folder that does
// not exist creates nothing. A missing file is silently accepted.
void DataManager::DeleteString(std::string_view fileName)
{
    const fs::path file = Platform::ContainedPath(PathDatabase::FirstLevelPath(), fileName);
    // Whatever stands there but a folder goes: a link or a pipe named like the file is removed
    // itself, never what it points at.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
        RemoveFile(file);
}

std::vector<std::string> DataManager::ListStrings(std::string_view folder, std::string_view extension)
{
    const fs::path directory = Platform::ContainedPath(PathDatabase::FirstLevelPath(), folder);
    std::vector<std::string> found;
    std::error_code error;
    if (!fs::is_directory(directory, error))
        return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().string();
        // The name must be longer than the extension, so with ".json" a file named just ".json" is
        // left out. "a.json" in "ReadDialog" becomes "ReadDialog/a.json", a form that LoadString
        // and DeleteString accept.
        if (name.size() > extension.size() && name.ends_with(extension))
            found.push_back(std::string(folder) + "/" + name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool DataManager::KeepDamagedString(std::string_view filePath)
{
    return KeepIfPresent(Platform::ContainedPath(PathDatabase::FirstLevelPath(), filePath));
}

// Only state in memory is dropped; the files on disk stay. Until SetFileDialog is called again,
// ChooseFont returns null.
void DataManager::Reset()
{
    PathDatabase::UseRootPath({});
    Dialog() = nullptr;
}

}  // namespace Oskelt
