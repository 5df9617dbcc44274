#pragma once
// Episode 2, built into the program: its 1252 commands come from the reviewed stage and text files
// beside this class, turned into construction code at build time. Registered as "E02".

#include "game/VNScripts/IGetCommands.h"

namespace Oskelt {

class Episode02 : public IGetCommands {
public:
    /// The list the last GetCommands() call built; empty before the first.
    CommandList cl;

    /// A new list of new command objects, in play order (position = index); also kept in `cl`.
    /// Reads nothing and cannot fail.
    CommandList GetCommands() override;
};

}  // namespace Oskelt
