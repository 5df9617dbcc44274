/*
 * Throws the shared error for commands that cannot run, naming the command in its message.
 */
#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void ThrowCommandNotAvailable(std::string_view commandName)
{
    throw CommandNotAvailableError("命令 " + std::string(commandName) + " 暂不可用：它驱动的视图或舞台对象尚未实现");
}

}  // namespace Oskelt
