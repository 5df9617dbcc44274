#pragma once
// The menu's tabs and pages, by index.

namespace Oskelt {

enum class MenuPageIndex : int { Roadmap = 0, Archive = 1, Extra = 2, Help = 3, Settings = 4 };

/// Number of menu pages.
inline constexpr int c_MenuPageCount = 5;

}  // namespace Oskelt
