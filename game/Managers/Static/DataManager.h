#pragma once
// The one place where the game touches its data folder (".PleaseDoNotModify" in the persistent data
// folder): the preferences text, the save-slot table, one saved game and its thumbnail per slot, and
// any text file named by a path relative to the data folder (the read-line record, the automatic
// save). It moves finished text only; callers build and parse the JSON.
//
// Every write replaces the whole file atomically (AtomicFile.h), and every folder created or entry
// removed is flushed into its folder. Reads take regular files of sane size only (DataFileReader.h:
// anything else throws DamagedDataFileError, for the caller to handle as a damaged file). Relative
// paths from callers are checked to stay inside the data folder; slot indices must be 0 to 99.
// Main thread only.

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/App/FileDialog.h"
#include "platform/Strings/NullableString.h"

namespace Platform {
class Texture2D;
}

namespace Oskelt {

/// What the font dialog asks of the platform's native open-file dialog.
using OpenFileDialogRequest = Platform::FileDialogRequest;

class DataManager {
public:
    /// The fixed paths of the data folder, set on first use.
    class PathDatabase {
    public:
        /// The platform's persistent data folder (or the one set by UseRootPath).
        static const std::filesystem::path& RootPath();
        /// RootPath joined with ".PleaseDoNotModify".
        static const std::filesystem::path& FirstLevelPath();
        /// FirstLevelPath joined with "Archive".
        static const std::filesystem::path& ArchivePath();
        /// FirstLevelPath joined with "Prefs.txt".
        static const std::filesystem::path& PrefsFilePath();
        /// FirstLevelPath joined with "ReadDialog".
        static const std::filesystem::path& ReadDialogPath();
        /// ArchivePath joined with "ArchiveInfo.json".
        static const std::filesystem::path& ArchiveInfoFilePath();
        /// Name of a slot's thumbnail file.
        static constexpr std::string_view ScreenshotFileName = "Screenshot.png";
        /// Name of a slot's saved-game file.
        static constexpr std::string_view ArchiveFileName = "Archive.json";

        /// The folder of slot `index` (ArchivePath joined with the index in decimal); creates nothing.
        static std::filesystem::path GetArchivePath(int index);

        /// Points the paths at `root` from now on (tests); an empty path returns to the platform's folder.
        static void UseRootPath(std::filesystem::path root);
    };

    /// Number of save slots.
    static constexpr int c_SlotCount = 100;
    /// Throws std::out_of_range unless `index` is a slot index (0 to 99).
    static void CheckSlotIndex(int index);

    /// The text of "Prefs.txt"; null when it does not exist.
    static Platform::NullableString LoadPrefs();
    /// Replaces "Prefs.txt" with `prefs`.
    static void SavePrefs(const std::string& prefs);
    /// Renames a rejected "Prefs.txt" to "Prefs.txt.damaged"; false when there was none or it failed.
    static bool KeepDamagedPrefs();

    /// The text of "ArchiveInfo.json"; null when it does not exist.
    static Platform::NullableString LoadArchiveInfo();
    /// Replaces "ArchiveInfo.json" with `archive`.
    static void SaveArchiveInfo(const std::string& archive);
    /// Renames a rejected "ArchiveInfo.json" to "ArchiveInfo.json.damaged"; false when there was none or it failed.
    static bool KeepDamagedArchiveInfo();

    /// Writes a slot: its folder when missing, the readable texture `screenshot` encoded as PNG as
    /// "Screenshot.png" (none: an older "Screenshot.png" is removed), then `archive` as
    /// "Archive.json". Throws std::out_of_range for an index outside 0 to 99.
    static void SaveArchive(const std::string& archive, const Platform::Texture2D* screenshot, int index);
    /// Deletes the folder of slot `index` with everything in it, when it exists ("Archive.json" first).
    static void DeleteArchive(int index);
    /// The text of the slot's "Archive.json"; null when the folder or the file is missing.
    static Platform::NullableString LoadArchive(int index);
    /// The slots whose folder holds an "Archive.json", in index order, with that file's time of
    /// last change (used to rebuild a lost slot table).
    static std::vector<std::pair<int, std::time_t>> ListArchiveFiles();
    /// The slot's "Screenshot.png", or none when the folder or the file is missing (for the
    /// thumbnail loaders).
    static std::optional<std::filesystem::path> GetScreenshotPath(int index);
    /// The slot's thumbnail read at once into a new texture (a 960 x 540 texture that takes the
    /// picture's own size when it decodes; uploaded to the current render device); null when the
    /// slot has no thumbnail.
    static std::shared_ptr<Platform::Texture2D> LoadScreenshot(int index);
    /// The callback that receives a loaded thumbnail, on the main thread.
    using TextureCallback = std::function<void(std::shared_ptr<Platform::Texture2D>)>;
    /// Loads the slot's thumbnail in the background (the file read and the decoding off the main
    /// thread) and hands it, a texture of the picture's size that keeps no pixel copy, to
    /// `callback` in a later frame, never inside this call. Without a thumbnail or a callback
    /// nothing is read and nothing is called; a thumbnail that cannot be read or decoded gives a
    /// warning and no call. Several loads may run at once, each calling back with its own slot's
    /// picture. Needs a running frame loop (the routines of the current world).
    static void LoadTextureAsync(int index, TextureCallback callback);

    /// Shows the open-file dialog for a font file; the chosen path, or null (logged) when none.
    static Platform::NullableString ChooseFont();
    /// The dialog back end ChooseFont uses (the platform's file dialog; a fake in tests).
    using FileDialog = std::function<std::vector<std::string>(const OpenFileDialogRequest&)>;
    /// Installs the dialog back end; empty: no dialog (every choice is empty).
    static void SetFileDialog(FileDialog dialog);

    /// Writes `str` to the data folder joined with `filePath`, creating its folders. Throws
    /// Platform::UnsafePathError when `filePath` could leave the data folder.
    static void SaveString(std::string_view filePath, const std::string& str);
    /// The text of the data folder joined with `filePath`; null when it does not exist. (Its JSON,
    /// like every data file's, is read with Platform::FromOutsideJson.)
    static Platform::NullableString LoadString(std::string_view filePath);
    /// Deletes the data folder joined with `fileName` when anything but a folder stands there.
    static void DeleteString(std::string_view fileName);
    /// The paths, relative to the data folder, of the files directly in `folder` whose names end
    /// in `extension`, sorted bytewise; none when the folder does not exist. Creates nothing.
    static std::vector<std::string> ListStrings(std::string_view folder, std::string_view extension);
    /// Renames the data folder joined with `filePath` to the same name + ".damaged".
    static bool KeepDamagedString(std::string_view filePath);

    /// Forgets the paths and the dialog back end (tests).
    static void Reset();

private:
    static void Check();
};

}  // namespace Oskelt
