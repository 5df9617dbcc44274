#include "game/VNCore/VNScriptTool/StringEscape.h"

#include <stdexcept>

namespace Oskelt {

std::vector<std::string> StringEscape::SplitWithEscape(std::string_view raw)
{
    // One left-to-right scan. On text written by SerializeString this gives exactly what splitting
    // at every comma and re-joining the parts that end in an odd run of tildes gives; a stray tilde
    // before an ordinary character stays literal instead of swallowing that character.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == ',') {
            parts.emplace_back();
        } else if (c == '~') {
            if (i + 1 >= raw.size())
                throw std::invalid_argument("值列表以未配对的 \"~\" 结尾（转义的逗号后面缺少内容）");
            const char next = raw[i + 1];
            if (next == '~' || next == ',') {
                parts.back() += next;
                ++i;
            } else {
                parts.back() += c;
            }
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string StringEscape::SerializeString(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (const char c : raw) {
        if (c == '~')
            out += DoubleEscape;
        else if (c == ',')
            out += EscapeSepr;
        else
            out += c;
    }
    return out;
}

}  // namespace Oskelt
