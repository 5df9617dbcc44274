#pragma once
// The check shared by the built-in episodes: every call builds a new list of new commands with
// tokens of their own, and the script registry serves the episode under its name.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Managers/Static/ScriptManager.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "tests/game/VNScripts/CommandListQueries.h"

namespace Oskelt::EpisodeTests {

/// Expects two calls of an `Episode` to build distinct lists of `count` commands, and the
/// registry to serve `count` commands under `name`.
template <class Episode>
void ExpectEachCallBuildsAFreshList(std::size_t count, const std::string& name)
{
    Episode episode;
    EXPECT_TRUE(episode.cl.empty());
    const int before = IntCompleteToken::GetToken();
    const CommandList first = episode.GetCommands();
    const int between = IntCompleteToken::GetToken();
    const CommandList second = episode.GetCommands();
    const int after = IntCompleteToken::GetToken();

    // The tokens come from one counter: each call drew its own, as many as the other.
    EXPECT_GT(between - before - 1, static_cast<int>(count / 2));
    EXPECT_EQ(after - between, between - before);
    ASSERT_EQ(first.size(), count);
    ASSERT_EQ(second.size(), count);
    EXPECT_EQ(episode.cl, second);
    std::set<const CommandBase*> objects;
    for (std::size_t i = 0; i < count; ++i) {
        objects.insert(first[i].get());
        objects.insert(second[i].get());
        EXPECT_EQ(ClassOf(*first[i]), ClassOf(*second[i])) << i;
        EXPECT_EQ(first[i]->Index, -1) << i;
    }
    EXPECT_EQ(objects.size(), 2 * count);
    // Giving one list to an engine leaves the other untouched.
    first[5]->SetCore(nullptr, 5);
    EXPECT_EQ(second[5]->Index, -1);

    const std::shared_ptr<ScriptModel> script = ScriptManager::GetScript(name);
    EXPECT_EQ(script->Name, name);
    EXPECT_EQ(script->CommandList.size(), count);
}

}  // namespace Oskelt::EpisodeTests
