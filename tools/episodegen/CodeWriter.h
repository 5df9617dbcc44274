#pragma once
// Writes an episode's construction code: a header declaring the parts and a source defining them,
// each part a function that appends about 150 commands by plain field assignments. Every command
// carries a #line directive to its stage line, so the compiler's complaint about a field name or a
// value's type names the stage file and line.

#include <map>
#include <string>
#include <vector>

#include "tools/episodegen/StageFile.h"

namespace EpisodeGen {

/// Commands per generated function: small functions keep the optimiser fast.
inline constexpr int c_CommandsPerPart = 150;

struct GeneratedCode {
    std::string Header;
    std::string Source;
};

struct EpisodeCode {
    /// The episode class, e.g. "Episode01"; the code goes in namespace Oskelt::<Name>Commands.
    std::string Name;
    /// Path of the stage file as written in the #line directives.
    std::string StagePath;
    /// The stage's commands and, for each, the fields to assign (texts joined in).
    const std::vector<StageCommand>* Commands = nullptr;
    const std::vector<std::vector<StageField>>* Fields = nullptr;
    /// Class name → include path.
    const std::map<std::string, std::string>* Headers = nullptr;
};

/// The code for `episode`; throws SourceError for a class that has no header.
GeneratedCode WriteEpisodeCode(const EpisodeCode& episode);

}  // namespace EpisodeGen
