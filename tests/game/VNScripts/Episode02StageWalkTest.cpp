// A walk of Episode 2 along each of its four paths (the route that Episode 1's "withvadek" chose,
// times the two options of the question): no command may name what is not on the stage at that
// moment, no add may reuse a live key, each path runs only its own branches, and the routes meet
// at 569 with the stages they leave behind, from which the common rest plays.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/VNScripts/Episode02.h"
#include "tests/game/VNScripts/EpisodeBranches.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

constexpr int c_Join = 570;  // the first command after the routes' EndIf

// Serrin's lines of route A that name her figure while it is away: 178, after she left at 167,
// and her twelve lines over the picture scene. They show no avatar and change no pose.
const std::set<int> c_SpokenOffStage = {178, 186, 190, 198, 201, 203, 205, 207, 210, 214, 216, 218, 221};

TEST(Episode02StageWalkTest, EveryPathNamesOnlyWhatStandsOnTheStageAndRunsOnlyItsOwnBranches)
{
    const CommandList list = Episode02().GetCommands();
    const StageWalk walker(list, c_SpokenOffStage);
    // Route A (withvadek false) then route B; option "选B" then "选C".
    const Branches routeBranches = Episode02Routes(), optionBranches = Episode02Options();
    const std::vector<int> routes[] = {routeBranches.First, routeBranches.Second};
    const std::vector<int> options[] = {optionBranches.First, optionBranches.Second};
    std::set<int> branchIndices;
    for (const auto* group : {&routes, &options})
        for (const std::vector<int>& branch : *group)
            branchIndices.insert(branch.begin(), branch.end());

    for (int route = 0; route < 2; ++route)
        for (int option = 0; option < 2; ++option) {
            SCOPED_TRACE(std::string("route ") + "AB"[route] + ", option " + "BC"[option]);
            const WalkResult walk = walker.Walk({{{"withvadek", route == 1}}, {option}}, {c_Join});
            EXPECT_EQ(walk.Faults, std::vector<std::string>{});
            for (int i : routes[route])
                EXPECT_TRUE(walk.Ran.contains(i)) << "command " << i << " does not run";
            for (int i : routes[1 - route])
                EXPECT_FALSE(walk.Ran.contains(i)) << "command " << i << " runs on the other route";
            for (int i : options[option])
                EXPECT_TRUE(walk.Ran.contains(i)) << "command " << i << " does not run";
            for (int i : options[1 - option])
                EXPECT_FALSE(walk.Ran.contains(i)) << "command " << i << " runs on the other option";
            for (int i = 0; i < static_cast<int>(list.size()); ++i)
                if (!branchIndices.contains(i)) {
                    EXPECT_TRUE(walk.Ran.contains(i)) << "command " << i << " is skipped";
                }

            // The routes leave different stages at the join: route A its music and "bg" at x 0
            // with the template's scale, route B silence and "bg" at x -0.6 with scale 0.5.
            ASSERT_TRUE(walk.Before.contains(c_Join));
            const StageState& join = walk.Before.at(c_Join);
            const StageLook& bg = join.Scenes.at("main").Objects[BackGround].at("bg");
            EXPECT_EQ(join.Music, route == 0 ? "抒情伤感" : "");
            EXPECT_EQ(bg.FilePath, route == 0 ? "商业街/city_1" : "公交站台/L1-傍晚");
            EXPECT_EQ(bg.PosX, route == 0 ? 0.0f : -0.6f);
            EXPECT_EQ(bg.ScaleX, route == 0 ? std::optional<float>() : 0.5f);
            EXPECT_EQ(join.Scenes.size(), 1u) << "the picture scene of route A is gone";
            EXPECT_EQ(join.Outputs, std::set<std::string>{"main"});

            // Every path ends on the same stage: the two scenes and outputs, no figure on "main",
            // the last end picture, the music stopped.
            const StageState& end = walk.End;
            EXPECT_EQ(end.Outputs, (std::set<std::string>{"main", "o"}));
            ASSERT_EQ(end.Scenes.size(), 2u);
            EXPECT_EQ(end.DefaultScene, "main");
            const SceneState& main = end.Scenes.at("main");
            EXPECT_TRUE(main.Objects[Figure].empty());
            ASSERT_TRUE(main.Has(Picture, "111"));
            EXPECT_EQ(main.Objects[Picture].at("111").FilePath, "fin/fin_2");
            EXPECT_EQ(main.Objects[Picture].size(), 1u);
            EXPECT_TRUE(end.Scenes.at("o").Has(Figure, "tarq") && end.Scenes.at("o").Has(Figure, "velk"));
            EXPECT_EQ(end.Music, "");
        }
}

}  // namespace
}  // namespace Oskelt
