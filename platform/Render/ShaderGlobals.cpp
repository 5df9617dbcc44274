/*
 * Holds one process-wide sheet of property values and one list of enabled keywords, created on
 * first use and changed without locking.
 */
#include "platform/Render/ShaderGlobals.h"

#include <algorithm>

namespace Platform {
namespace {

struct Globals {
    PropertySheet Properties;
    std::vector<std::string> Keywords;
};

Globals& State()
{
    static Globals globals;
    return globals;
}

}  // namespace

PropertySheet& ShaderGlobals::Properties()
{
    return State().Properties;
}

void ShaderGlobals::EnableKeyword(std::string_view keyword)
{
    // Keeps a keyword in the list at most once. Enabling is not counted: after two enables, a
    // single disable turns it off.
    if (!IsKeywordEnabled(keyword))
        State().Keywords.emplace_back(keyword);
}

void ShaderGlobals::DisableKeyword(std::string_view keyword)
{
    std::erase(State().Keywords, keyword);
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword)
{
    const auto& keywords = State().Keywords;
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

const std::vector<std::string>& ShaderGlobals::EnabledKeywords()
{
    return State().Keywords;
}

void ShaderGlobals::Reset()
{
    State().Properties.Clear();
    State().Keywords.clear();
}

}  // namespace Platform
