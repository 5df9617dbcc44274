#pragma once
// A fault in an episode's source files, reported as "file:line: message" so the build log points
// at the line to mend.

#include <stdexcept>
#include <string>

namespace EpisodeGen {

class SourceError : public std::runtime_error {
public:
    /// A fault at `line` (1-based; 0 for the file as a whole) of `file`.
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + (line > 0 ? std::to_string(line) + ":" : std::string()) + " " + message)
    {
    }
};

}  // namespace EpisodeGen
