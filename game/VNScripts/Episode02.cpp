/*
 * Refills `cl` from the part functions in order; the returned copy shares the same command
 * objects.
 */
#include "game/VNScripts/Episode02.h"

#include "Episode02Commands.h"

namespace Oskelt {

CommandList Episode02::GetCommands()
{
    cl = CommandList();
    cl.reserve(Episode02Commands::c_CommandCount);
    for (const auto appendPart : Episode02Commands::c_Parts)
        appendPart(cl);
    return cl;
}

}  // namespace Oskelt
