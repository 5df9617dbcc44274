/*
 * Waits through the inherited SetWaitState; the token drawn at construction is the id by which End
 * completes tweens.
 */
#include "game/VNCore/Command/Transform/ModifyTransform.h"

#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

ModifyTransform::ModifyTransform() : m_CompleteToken(IntCompleteToken::GetToken()) {}

void ModifyTransform::Execute()
{
    SetWaitState();
}

void ModifyTransform::End()
{
    Platform::Tweens::Complete(m_CompleteToken);
}

}  // namespace Oskelt
