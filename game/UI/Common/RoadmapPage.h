#pragma once
// The menu's roadmap page: an empty page.

#include "game/UI/Common/MenuPageBase.h"

namespace Oskelt {

class RoadmapPage : public MenuPageBase {};

}  // namespace Oskelt
