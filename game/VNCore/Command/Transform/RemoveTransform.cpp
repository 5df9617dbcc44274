/*
 * Execute throws std::logic_error at once, so no node is removed.
 */
#include "game/VNCore/Command/Transform/RemoveTransform.h"

#include <stdexcept>

namespace Oskelt {

void RemoveTransform::Execute()
{
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace Oskelt
