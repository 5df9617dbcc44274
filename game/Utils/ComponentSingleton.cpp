/*
 * Holds the singleton template's throw in one plain function.
 */
#include "game/Utils/ComponentSingleton.h"

#include <stdexcept>

namespace Oskelt {

void ThrowDuplicateSingleton()
{
    throw std::runtime_error("重复实例化单例");
}

}  // namespace Oskelt
