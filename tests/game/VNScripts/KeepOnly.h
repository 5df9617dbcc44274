#pragma once
// An episode's command list cut down for an engine without a stage: every command of another class
// than the kept ones stands replaced by a plain command that only records that it ran, so every
// kept command keeps its index (voices, backlog entries and saved data are keyed by it).

#include <memory>

#include "game/VNScripts/IGetCommands.h"
#include "tests/game/Fakes/CallLog.h"
#include "tests/game/Fakes/TestCommands.h"

namespace Oskelt::EpisodeTests {

/// `list` with each command that is none of `Kept` (nor derived from one) replaced by a
/// BareCommand "stage <index>".
template <class... Kept>
CommandList KeepOnly(CommandList list, TestSupport::CallLog& log)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CommandBase* command = list[i].get();
        if (!(dynamic_cast<const Kept*>(command) || ...))
            list[i] = TestSupport::Make<TestSupport::BareCommand>(log, "stage " + std::to_string(i));
    }
    return list;
}

}  // namespace Oskelt::EpisodeTests
