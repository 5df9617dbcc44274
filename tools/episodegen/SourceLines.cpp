/*
 * Loads the whole file, then cuts it at line feeds and checks each line before deciding whether to
 * keep it. Comments therefore have to be valid UTF-8 without carriage returns too.
 */
#include "tools/episodegen/SourceLines.h"

#include <fstream>
#include <sstream>

#include "platform/Strings/Utf8.h"
#include "tools/episodegen/SourceError.h"

namespace EpisodeGen {

std::vector<SourceLine> ReadSourceLines(const std::string& path)
{
    // Binary mode keeps the platform from turning CR LF into LF, which would hide carriage returns
    // from the check below.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError(path, 0, "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();
    if (content.starts_with("\xEF\xBB\xBF"))
        throw SourceError(path, 1, "starts with a byte-order mark; save it as plain UTF-8");

    std::vector<SourceLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string text = content.substr(start, end - start);
        start = end + 1;
        // Counted before any line is dropped, so the number matches the file.
        ++number;
        if (text.find('\r') != std::string::npos)
            throw SourceError(path, number, "holds a carriage return; use LF line ends");
        if (!Platform::IsValidUtf8(text))
            throw SourceError(path, number, "is not valid UTF-8");
        // The blank test comes first, so front() is not called on an empty line. An indented "#"
        // does not start a comment.
        if (text.find_first_not_of(" \t") == std::string::npos || text.front() == '#')
            continue;
        lines.push_back({number, text});
    }
    return lines;
}

}  // namespace EpisodeGen
