/*
 * Compares two lists: the tags found in a text, with their byte positions, and the names the
 * annotation wants. Both are built first, each with its own syntax checks, then compared by count,
 * by name and by place. The first fault comes back as a message without file or line, which the
 * caller adds.
 */
#include "tools/episodegen/PoseTags.h"

#include <string_view>
#include <vector>

namespace EpisodeGen {
namespace {

constexpr std::string_view c_TagStart = "<pose=";
constexpr std::string_view c_Later = "\xE2\x80\xA6";  // U+2026 HORIZONTAL ELLIPSIS

struct FoundTag {
    std::string Name;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

struct WantedTag {
    std::string Name;
    bool Later = false;
};

std::string Join(const std::vector<FoundTag>& tags)
{
    std::string out;
    for (const FoundTag& tag : tags)
        out += (out.empty() ? "" : ",") + tag.Name;
    return out.empty() ? "none" : out;
}

}  // namespace

std::optional<std::string> CheckPoseTags(const std::string& text, const std::optional<std::string>& tags)
{
    std::vector<FoundTag> found;
    // The search leaves out the "=", so that a malformed tag such as "<pose>" is reported and not
    // passed over as plain text.
    for (std::size_t at = text.find("<pose"); at != std::string::npos; at = text.find("<pose", at + 1)) {
        if (text.compare(at, c_TagStart.size(), c_TagStart) != 0)
            return "a pose tag must read <pose=NAME>";
        const std::size_t nameBegin = at + c_TagStart.size();
        // Stopping at "<" as well catches a tag left open before another one, as in
        // "<pose=a<pose=b>".
        const std::size_t close = text.find_first_of("<>", nameBegin);
        if (close == std::string::npos || text[close] != '>')
            return "a pose tag is not closed with >";
        if (close == nameBegin)
            return "a pose tag has no pose name";
        found.push_back({text.substr(nameBegin, close - nameBegin), at, close + 1});
    }

    std::vector<WantedTag> wanted;
    if (tags) {
        std::size_t begin = 0;
        // The "<=" lets an empty value, or one ending in a comma, give one last empty name, which
        // is then refused. For "a" begin moves to 2, past the size of 1, and the loop ends.
        while (begin <= tags->size()) {
            std::size_t end = tags->find(',', begin);
            if (end == std::string::npos)
                end = tags->size();
            std::string name = tags->substr(begin, end - begin);
            const bool later = name.starts_with(c_Later);
            if (later)
                name.erase(0, c_Later.size());
            if (name.empty())
                return "the Tags annotation holds an empty pose name";
            wanted.push_back({name, later});
            begin = end + 1;
        }
    }

    std::string expected;
    for (const WantedTag& tag : wanted)
        expected += (expected.empty() ? "" : ",") + tag.Name;
    // Equal counts let the loop below use one index for both lists.
    if (found.size() != wanted.size())
        return "pose tags " + Join(found) + " where the stage lists " + (expected.empty() ? "none" : expected);

    // The opening tags stand one after the other at the very start; a later one only after text.
    std::size_t openingEnd = 0;
    // For "<pose=a>Hi<pose=b>" with Tags "a,…b", a covers bytes 0 to 8 and b begins at 10, beyond
    // openingEnd, so both pass. An opening name listed after a later one always fails, since its
    // tag cannot begin at openingEnd any more.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (found[i].Name != wanted[i].Name)
            return "pose tags " + Join(found) + " where the stage lists " + expected;
        if (!wanted[i].Later) {
            if (found[i].Begin != openingEnd)
                return "the pose tag " + wanted[i].Name + " must open the text";
            openingEnd = found[i].End;
        } else if (found[i].Begin <= openingEnd) {
            return "the pose tag " + wanted[i].Name + " must stand later in the text, not at its start";
        }
    }
    return std::nullopt;
}

}  // namespace EpisodeGen
