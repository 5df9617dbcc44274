// A walk of Episode 1 along each of its eight paths (two options at each of three choices): no
// command may name what is not on the stage at that moment, no add may reuse a live key, and each
// pick must run its own branch and skip the other.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/VNScripts/Episode01.h"
#include "tests/game/VNScripts/EpisodeBranches.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

// Lines of Serrin spoken while her figure is off the stage: the model-essay picture is up (344,
// 350), or she has just left (680, whose pose tag then changes nothing). The line shows no avatar.
const std::set<int> c_SpokenOffStage = {344, 350, 680};

TEST(Episode01StageWalkTest, EveryPathNamesOnlyWhatStandsOnTheStageAndRunsOnlyItsOwnBranches)
{
    const CommandList list = Episode01().GetCommands();
    const StageWalk walker(list, c_SpokenOffStage);
    const std::vector<Branches> branches = Episode01Branches();
    std::set<int> branchIndices;
    for (const Branches& b : branches) {
        branchIndices.insert(b.First.begin(), b.First.end());
        branchIndices.insert(b.Second.begin(), b.Second.end());
    }
    for (int path = 0; path < 8; ++path) {
        const std::array<int, 3> picks = {path & 1, (path >> 1) & 1, (path >> 2) & 1};
        SCOPED_TRACE("picks " + std::to_string(picks[0]) + std::to_string(picks[1]) + std::to_string(picks[2]));
        const WalkResult walk = walker.Walk({{}, {picks.begin(), picks.end()}});
        EXPECT_EQ(walk.Faults, std::vector<std::string>{});
        for (std::size_t choice = 0; choice < std::size(branches); ++choice) {
            const std::vector<int>& taken = picks[choice] == 0 ? branches[choice].First : branches[choice].Second;
            const std::vector<int>& skipped = picks[choice] == 0 ? branches[choice].Second : branches[choice].First;
            for (int i : taken)
                EXPECT_TRUE(walk.Ran.contains(i)) << "command " << i << " does not run";
            for (int i : skipped)
                EXPECT_FALSE(walk.Ran.contains(i)) << "command " << i << " runs on the other branch";
        }
        // Everything outside the branches runs on every path (1440 and 1504 close the blocks),
        // up to the chain at the last command.
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (!branchIndices.contains(i)) {
                EXPECT_TRUE(walk.Ran.contains(i)) << "command " << i << " is skipped";
            }
    }
}

}  // namespace
}  // namespace Oskelt
