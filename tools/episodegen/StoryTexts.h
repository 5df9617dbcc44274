#pragma once
// Joins the stage file's commands with the text file's story texts: each line of dialogue gets
// its one text under its speaker label, each other story text field its one line; the
// generator-only annotations (Tags on a line, Length on a chat message) are checked here and
// dropped.

#include <string>
#include <vector>

#include "tools/episodegen/StageFile.h"
#include "tools/episodegen/TextFile.h"

namespace EpisodeGen {

struct SourceFiles {
    std::string StagePath;
    std::string TextPath;
};

/// For every command in order, the fields the generated code assigns: the stage's own fields
/// (@ replaced by the speaker label) followed by the story texts. Throws SourceError at the first
/// mismatch.
std::vector<std::vector<StageField>> JoinStoryTexts(const SourceFiles& files, const std::vector<StageCommand>& commands,
                                                    const std::vector<TextLine>& texts);

}  // namespace EpisodeGen
