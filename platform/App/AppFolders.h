#pragma once
// Where the application keeps its data and finds the user's folders (XDG base and user
// directories), and which version it is.

#include <filesystem>
#include <string_view>

namespace Platform {

class AppFolders {
public:
    /// The persistent data folder, created when missing: the folder set for this run, else
    /// $XDG_DATA_HOME/Oskelt, else ~/.local/share/Oskelt. Throws when it cannot be created.
    static std::filesystem::path PersistentDataPath();
    /// Replaces the persistent data folder for this run (the --data-dir option); a relative folder is
    /// taken from the current directory now; an empty path restores the default.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    /// The user's desktop folder: XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (default
    /// ~/.config), else ~/Desktop. Not created.
    static std::filesystem::path DesktopPath();

    /// The folder of the running executable, beside which its own data lies.
    static std::filesystem::path ApplicationDataPath();

    /// The application's version ("0.1.0").
    static std::string_view Version();
};

}  // namespace Platform
