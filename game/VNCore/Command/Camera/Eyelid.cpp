/*
 * Drives one camera's eyelid effect through the shared effect template, giving the timed changes a
 * single token that End completes.
 */
#include "game/VNCore/Command/Camera/Eyelid.h"

#include "game/VNCore/Command/Camera/CameraEffectCommand.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

Eyelid::Eyelid() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void Eyelid::Execute()
{
    SetWaitState();
    CameraEffectCommand::Apply<EyelidController>(*this, GetScene(VNSceneKey.ValueOrEmpty()), m_CompleteToken);
}

void Eyelid::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
