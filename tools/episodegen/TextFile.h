#pragma once
// The text file: the story texts keyed by command index, "<index>\t<key>\t<text>". For a line of
// dialogue the key is its speaker label (or an en dash for narration); for any other story text it
// is the field's name.

#include <string>
#include <vector>

namespace EpisodeGen {

/// The key of a narration line (a line with no speaker): U+2013 EN DASH.
inline constexpr const char* c_NarrationKey = "\xE2\x80\x93";

struct TextLine {
    int Index = 0;
    std::string Key;
    std::string Text;
    /// Line in the text file.
    int Line = 0;
};

/// Reads and checks the text file: three TAB-separated columns, indices in increasing order (a
/// command with two text fields has two lines), no ASCII double quote or backslash in a text.
/// Throws SourceError with the line of the first fault.
std::vector<TextLine> ReadTextFile(const std::string& path);

}  // namespace EpisodeGen
