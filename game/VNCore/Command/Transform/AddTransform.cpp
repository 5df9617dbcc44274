/*
 * Execute throws std::logic_error at once, before touching any state.
 */
#include "game/VNCore/Command/Transform/AddTransform.h"

#include <stdexcept>

namespace Oskelt {

void AddTransform::Execute()
{
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace Oskelt
