#pragma once
// Where the episodes branch: per choice list (or route), the indices only one side runs. The
// static stage walk and the headless play-through both check a path against them.

#include <vector>

#include "tests/game/VNScripts/StageWalk.h"

namespace Oskelt::EpisodeTests {

/// The indices only a list's first option runs and those only its second runs.
struct Branches {
    std::vector<int> First, Second;
};

/// `a` followed by `b`.
inline std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Episode 1's three choice lists, at 630, 997 and 1333.
inline std::vector<Branches> Episode01Branches()
{
    return {
        {Range(631, 669), Range(670, 681)},
        {Range(998, 1001), Range(1002, 1004)},
        {Join(Range(1335, 1403), Range(1499, 1501)), Join(Range(1404, 1439), Range(1502, 1503))},
    };
}

/// Episode 2's routes: route A (withvadek false) first, route B second.
inline Branches Episode02Routes() { return {Range(12, 298), Range(299, 568)}; }
/// Episode 2's question choice at 721: the option "选B" first, "选C" second.
inline Branches Episode02Options() { return {Range(722, 733), Range(734, 741)}; }

}  // namespace Oskelt::EpisodeTests
