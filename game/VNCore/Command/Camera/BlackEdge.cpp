#include "game/VNCore/Command/Camera/BlackEdge.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

BlackEdge::BlackEdge() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void BlackEdge::Execute() { ThrowCommandNotAvailable("BlackEdge"); }

void BlackEdge::End() {}

}  // namespace Oskelt
