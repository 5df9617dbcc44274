#pragma once
// The title scene: its background, the six entries, the banner, the link buttons, the version
// and copyright lines, and the menu opened over it.

namespace Oskelt {

/// The script the start entry plays.
inline constexpr const char* c_StartScriptName = "E01";

/// Builds the title scene into the current world (the builder registered as "TitleScene").
void BuildTitleScene();

}  // namespace Oskelt
