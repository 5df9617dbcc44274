/*
 * Applies its values to a camera's letterbox through the shared camera-effect helper, passing one
 * token that lets End complete what Execute started.
 */
#include "game/VNCore/Command/Camera/BlackEdge.h"

#include "game/VNCore/Command/Camera/CameraEffectCommand.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

BlackEdge::BlackEdge() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void BlackEdge::Execute()
{
    SetWaitState();
    CameraEffectCommand::Apply<BlackEdgeController>(*this, GetScene(VNSceneKey.ValueOrEmpty()), m_CompleteToken);
}

void BlackEdge::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
