/*
 * Empties `cl`, lets the part functions append in order, and returns a copy sharing its commands.
 */
#include "game/VNScripts/Episode01.h"

#include "Episode01Commands.h"

namespace Oskelt {

CommandList Episode01::GetCommands()
{
    cl = CommandList();
    cl.reserve(Episode01Commands::c_CommandCount);
    for (const auto appendPart : Episode01Commands::c_Parts)
        appendPart(cl);
    return cl;
}

}  // namespace Oskelt
