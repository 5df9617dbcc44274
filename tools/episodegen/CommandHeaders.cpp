/*
 * Walks a folder tree once and maps each header's file name, without its extension, to its path
 * from the include root, stopping at the first name found twice.
 */
#include "tools/episodegen/CommandHeaders.h"

#include <filesystem>
#include <stdexcept>

namespace EpisodeGen {

std::map<std::string, std::string> FindCommandHeaders(const std::string& commandsDir, const std::string& includeRoot)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(includeRoot, error);
    fs::recursive_directory_iterator walk(commandsDir, error);
    if (error)
        throw std::runtime_error(commandsDir + ": cannot read the command folder: " + error.message());

    std::map<std::string, std::string> headers;
    for (const fs::directory_entry& entry : walk) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h")
            continue;
        const std::string name = entry.path().stem().string();
        // Both paths are made canonical first, so a ".." or a relative folder in either does not
        // end up in the include path.
        const std::string include = fs::weakly_canonical(entry.path()).lexically_relative(root).generic_string();
        // emplace keeps the first entry, so headers[name] still gives the earlier path for the
        // message.
        if (!headers.emplace(name, include).second)
            throw std::runtime_error("two command headers are named " + name + ".h: " + headers[name] + " and " + include);
    }
    return headers;
}

}  // namespace EpisodeGen
