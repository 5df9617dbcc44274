#pragma once
// Global shader state: property values every draw sees unless its material or property block
// sets the same property, and keywords enabled for every material.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Render/ShaderProperty.h"

namespace Platform {

class ShaderGlobals {
public:
    /// The global property values.
    static PropertySheet& Properties();
    /// Enables a global keyword.
    static void EnableKeyword(std::string_view keyword);
    /// Disables a global keyword.
    static void DisableKeyword(std::string_view keyword);
    /// True while a global keyword is enabled.
    static bool IsKeywordEnabled(std::string_view keyword);
    /// The enabled global keywords.
    static const std::vector<std::string>& EnabledKeywords();
    /// Forgets every global value and keyword (tests start from a clean state).
    static void Reset();
};

}  // namespace Platform
