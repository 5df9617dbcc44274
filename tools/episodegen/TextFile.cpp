/*
 * Splits each source line at its first two TABs into a TextLine and checks the columns, so that a
 * caller gets either the complete list in file order or a SourceError for the first bad line.
 */
#include "tools/episodegen/TextFile.h"

#include <optional>

#include "platform/Strings/Numbers.h"
#include "tools/episodegen/SourceError.h"
#include "tools/episodegen/SourceLines.h"

namespace EpisodeGen {

std::vector<TextLine> ReadTextFile(const std::string& path)
{
    std::vector<TextLine> lines;
    for (const SourceLine& source : ReadSourceLines(path)) {
        const std::string& text = source.Text;
        const std::size_t firstTab = text.find('\t');
        // With no first TAB, npos is passed on instead of searched from, because npos + 1 wraps to
        // 0; the single test below then catches lines with no TAB or just one.
        const std::size_t secondTab = firstTab == std::string::npos ? firstTab : text.find('\t', firstTab + 1);
        if (secondTab == std::string::npos)
            throw SourceError(path, source.Number, "expected <index> TAB <key> TAB <text>");
        TextLine line;
        line.Line = source.Number;
        const std::string index = text.substr(0, firstTab);
        const std::optional<int> parsed = Platform::ParseInt(index);
        // The digit test turns away signs and spaces even where ParseInt would take them.
        if (!parsed || index.find_first_not_of("0123456789") != std::string::npos)
            throw SourceError(path, source.Number, "\"" + index + "\" is not a command index");
        line.Index = *parsed;
        line.Key = text.substr(firstTab + 1, secondTab - firstTab - 1);
        line.Text = text.substr(secondTab + 1);
        if (line.Key.empty())
            throw SourceError(path, source.Number, "the key column is empty");
        // Text runs to the end of the line, so an extra column shows up here as a TAB left inside
        // it.
        if (line.Text.find('\t') != std::string::npos)
            throw SourceError(path, source.Number, "the text holds a TAB");
        if (line.Text.find_first_of("\"\\") != std::string::npos)
            throw SourceError(path, source.Number,
                              "the text holds an ASCII double quote or a backslash; use full-width punctuation");
        if (line.Text.empty())
            throw SourceError(path, source.Number, "the text is empty");
        // Equal neighbours pass: 3, 3, 5 is accepted, while 5, 3 throws.
        if (!lines.empty() && line.Index < lines.back().Index)
            throw SourceError(path, source.Number,
                              "index " + index + " comes after " + std::to_string(lines.back().Index) +
                                  ": the lines must be in increasing index order");
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace EpisodeGen
