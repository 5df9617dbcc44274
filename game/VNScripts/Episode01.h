#pragma once
// Episode 1, built into the program: its 1532 commands come from the reviewed stage and text files
// beside this class, turned into construction code at build time. Registered as "E01".

#include "game/VNScripts/IGetCommands.h"

namespace Oskelt {

class Episode01 : public IGetCommands {
public:
    /// The list the last GetCommands() call built; empty before the first.
    CommandList cl;

    /// A new list of new command objects, in play order (position = index); also kept in `cl`.
    /// Reads nothing and cannot fail.
    CommandList GetCommands() override;
};

}  // namespace Oskelt
