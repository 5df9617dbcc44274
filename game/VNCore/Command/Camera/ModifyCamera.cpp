#include "game/VNCore/Command/Camera/ModifyCamera.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyCamera::ModifyCamera() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyCamera::Execute() { ThrowCommandNotAvailable("ModifyCamera"); }

void ModifyCamera::End() {}

}  // namespace Oskelt
