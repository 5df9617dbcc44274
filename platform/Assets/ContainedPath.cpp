#include "platform/Assets/ContainedPath.h"

namespace Platform {
namespace {

// A NUL would cut the path short at the system call; show it rather than print it.
std::string Printable(std::string_view path)
{
    std::string shown;
    for (char c : path) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}

}  // namespace

UnsafePathError::UnsafePathError(std::string_view path, std::string_view reason)
    : std::invalid_argument("Refused path \"" + Printable(path) + "\": " + std::string(reason)), m_Path(path)
{
}

std::string_view ContainedPathProblem(std::string_view relative)
{
    if (relative.empty())
        return "it is empty";
    if (relative.find('\0') != std::string_view::npos)
        return "it contains a NUL character";
    // A backslash is a separator elsewhere ("..\\x" from a foreign save), and never part of our names.
    if (relative.find('\\') != std::string_view::npos)
        return "it contains a backslash";
    if (relative.front() == '/')
        return "it is absolute";

    size_t start = 0;
    while (true) {
        size_t end = relative.find('/', start);
        std::string_view component = relative.substr(start, end == std::string_view::npos ? end : end - start);
        if (component.empty())
            return "it has an empty component";
        if (component == "..")
            return "it contains \"..\"";
        // Harmless for containment, but it would give one file two names (and two cache entries).
        if (component == ".")
            return "it contains \".\"";
        if (end == std::string_view::npos)
            return {};
        start = end + 1;
    }
}

void CheckContainedPath(std::string_view relative)
{
    std::string_view problem = ContainedPathProblem(relative);
    if (!problem.empty())
        throw UnsafePathError(relative, problem);
}

std::filesystem::path ContainedPath(const std::filesystem::path& base, std::string_view relative)
{
    CheckContainedPath(relative);
    // The native encoding on our platforms is the bytes themselves, so UTF-8 passes through unchanged.
    return base / std::filesystem::path(std::string(relative));
}

}  // namespace Platform
