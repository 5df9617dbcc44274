#pragma once
// The one check for relative paths that come from outside the program (a resource path, a script
// name read from a saved game, a slot folder name): such a path may only name something inside the
// folder it is joined to.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// Thrown when a relative path from outside could leave (or does not plainly name a place in) its folder.
class UnsafePathError : public std::invalid_argument {
public:
    /// Builds the message from the refused path and the reason.
    UnsafePathError(std::string_view path, std::string_view reason);

    /// The refused path as given.
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

/// Why `relative` may not be joined under a folder, or an empty view when it may.
/// Refused: an empty path, an absolute start, empty components ("a//b", "a/"), "." and ".."
/// components, any backslash and any NUL character.
std::string_view ContainedPathProblem(std::string_view relative);

/// True when `relative` may be joined under a folder.
inline bool IsContainedPath(std::string_view relative) { return ContainedPathProblem(relative).empty(); }

/// Throws UnsafePathError unless `relative` may be joined under a folder.
void CheckContainedPath(std::string_view relative);

/// `base` joined with the checked `relative` (UTF-8, "/"-separated); throws UnsafePathError.
std::filesystem::path ContainedPath(const std::filesystem::path& base, std::string_view relative);

}  // namespace Platform
