#pragma once
// The fixture of an episode's structure tests: the episode's command list, built once for the
// whole suite, since every test only reads it.

#include <gtest/gtest.h>

#include "game/VNScripts/IGetCommands.h"

namespace Oskelt::EpisodeTests {

template <class Episode>
class EpisodeListTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_List = new CommandList(Episode().GetCommands()); }
    static void TearDownTestSuite()
    {
        delete s_List;
        s_List = nullptr;
    }
    /// The list the episode built for this suite.
    const CommandList& List() const { return *s_List; }

private:
    static inline CommandList* s_List = nullptr;
};

}  // namespace Oskelt::EpisodeTests
