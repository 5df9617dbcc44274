/*
 * Splits a removal in two: Execute only starts the fade to zero opacity, and End takes the figure
 * off the scene.
 */
#include "game/VNCore/Command/Character/RemoveCharacter.h"

#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

RemoveCharacter::RemoveCharacter() : m_CompleteToken(IntCompleteToken::GetToken())
{
    Duration = 0.5f;
}

void RemoveCharacter::Execute()
{
    SetWaitState();
    VNCharacterController* character = GetScene(VNSceneKey.ValueOrEmpty()).GetCharacter(VNCharacterKey.ValueOrEmpty());
    if (character != nullptr && Duration > 0)
        character->SetColor({}, {}, {}, 0.0f, Duration, 1, m_CompleteToken);
}

void RemoveCharacter::End()
{
    // Completing the token first settles the fade while the figure is still there. The removal
    // follows even when Duration is 0 and nothing faded.
    IntCompleteToken::Complete(m_CompleteToken);
    GetScene(VNSceneKey.ValueOrEmpty()).RemoveCharacter(VNCharacterKey.ValueOrEmpty());
}

}  // namespace Oskelt
