#pragma once
// Reads an episode source file as numbered lines: UTF-8 without byte-order mark, LF line ends.
// Comment lines (starting with '#') and blank lines are dropped.

#include <string>
#include <vector>

namespace EpisodeGen {

struct SourceLine {
    /// 1-based line number in the file.
    int Number = 0;
    std::string Text;
};

/// The meaningful lines of `path`; throws SourceError for an unreadable file, broken UTF-8, a
/// byte-order mark or a CR.
std::vector<SourceLine> ReadSourceLines(const std::string& path);

}  // namespace EpisodeGen
