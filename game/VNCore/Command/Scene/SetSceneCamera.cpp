#include "game/VNCore/Command/Scene/SetSceneCamera.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

SetSceneCamera::SetSceneCamera() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void SetSceneCamera::Execute() { ThrowCommandNotAvailable("SetSceneCamera"); }

void SetSceneCamera::End() {}

}  // namespace Oskelt
