/*
 * Works out the application's folders from environment variables, the user-dirs.dirs file, the
 * password database and /proc, falling back step by step when a source gives nothing. The home
 * folder underlies the default data folder and the desktop lookup. A folder set for the run is
 * held in one static path that takes precedence over the default data folder. Folders are worked
 * out anew on each call, so changes to the environment or that path take effect at once.
 */
#include "platform/App/AppFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {
namespace {

// Returns a reference so the setter can write through it; an empty path means no override.
std::filesystem::path& DataPathOverride()
{
    static std::filesystem::path folder;
    return folder;
}

// XDG base-directory variables count only when set to an absolute path; anything else is ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An empty value fails here as well, since its first character is the terminating zero.
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

// One value of user-dirs.dirs: "$HOME/..." or "/...", in double quotes, with backslash escapes.
std::optional<std::filesystem::path> ParseUserDir(std::string_view value, const std::filesystem::path& home)
{
    if (value.size() < 2 || value.front() != '"')
        return std::nullopt;
    std::string text;
    bool closed = false;
    for (size_t i = 1; i < value.size(); ++i) {
        char c = value[i];
        // An escaped character is taken literally, so \" adds a quote instead of closing the
        // value. A backslash at the very end has nothing to escape and is kept as text.
        if (c == '\\' && i + 1 < value.size()) {
            text += value[++i];
        } else if (c == '"') {
            closed = true;
            // Whatever follows the closing quote is ignored.
            break;
        } else {
            text += c;
        }
    }
    if (!closed)
        return std::nullopt;
    if (text == "$HOME")
        return home;
    if (text.starts_with("$HOME/")) {
        // Six is the length of "$HOME/": "$HOME/Desktop" leaves "Desktop", which is joined to
        // `home`. With nothing left, `home` is returned as it is, because joining an empty path
        // would add a trailing slash.
        std::string rest = text.substr(6);
        return rest.empty() ? home : home / rest;
    }
    if (text.starts_with("/"))
        return std::filesystem::path(text);
    return std::nullopt;
}

std::optional<std::filesystem::path> DesktopFromUserDirs(const std::filesystem::path& configHome,
                                                         const std::filesystem::path& home)
{
    std::ifstream file(configHome / "user-dirs.dirs");
    if (!file)
        return std::nullopt;
    std::optional<std::filesystem::path> desktop;
    std::string line;
    while (std::getline(file, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        std::string_view entry = std::string_view(line).substr(start);
        constexpr std::string_view key = "XDG_DESKTOP_DIR=";
        // A later value that does not parse also replaces an earlier good one, leaving no result.
        if (entry.starts_with(key))
            desktop = ParseUserDir(entry.substr(key.size()), home);  // the last assignment wins, as in a shell
    }
    return desktop;
}

// $HOME, else the password database.
std::filesystem::path HomePath()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home);
    // Holds the strings that `entry` points to, so the path is built before the buffer goes away.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A zero return alone is not enough: getpwuid_r also returns zero when no entry matches, and
    // then leaves `found` null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return std::filesystem::path(found->pw_dir);
    throw std::runtime_error("Cannot find the home folder: HOME is not set and the user has no home entry");
}

}  // namespace

std::filesystem::path AppFolders::PersistentDataPath()
{
    std::filesystem::path folder = DataPathOverride();
    if (folder.empty()) {
        auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
        folder = (dataHome ? *dataHome : HomePath() / ".local" / "share") / "Oskelt";
    }
    // Runs on every call and accepts a folder that already exists, so one deleted during the run
    // is made again.
    std::filesystem::create_directories(folder);
    return folder;
}

void AppFolders::SetPersistentDataPath(const std::filesystem::path& folder)
{
    // Made absolute here, so a later change of the current directory does not move the data
    // folder.
    DataPathOverride() = folder.empty() ? std::filesystem::path() : std::filesystem::absolute(folder).lexically_normal();
}

std::filesystem::path AppFolders::DesktopPath()
{
    // Needed even when user-dirs.dirs names an absolute folder, so this call throws when no home
    // folder can be found.
    std::filesystem::path home = HomePath();
    auto configHome = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (auto desktop = DesktopFromUserDirs(configHome ? *configHome : home / ".config", home))
        return *desktop;
    return home / "Desktop";
}

std::filesystem::path AppFolders::ApplicationDataPath()
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // With the error code overload a failed read does not throw; the current directory is used
    // instead.
    if (!error && !executable.empty())
        return executable.parent_path();
    return std::filesystem::current_path();
}

std::string_view AppFolders::Version() { return OSKELT_VERSION; }

}  // namespace Platform
