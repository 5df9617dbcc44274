#pragma once
// Pose tags in a line's text ("<pose=NAME>") checked against the stage file's Tags annotation:
// the names in order, a leading "…" marking a tag that stands later in the text, the others
// opening it.

#include <optional>
#include <string>

namespace EpisodeGen {

/// The fault of `text` against `tags` (the annotation's value; null when the line has none, which
/// allows no tag), or nothing when the text holds exactly the tags where they belong.
std::optional<std::string> CheckPoseTags(const std::string& text, const std::optional<std::string>& tags);

}  // namespace EpisodeGen
