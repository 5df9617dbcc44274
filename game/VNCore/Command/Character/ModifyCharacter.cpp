/*
 * Looks up an existing figure and starts its pose, tint, darkness, blur and transform changes
 * together, with the same Duration and token. End completes that token, which finishes them as a
 * group.
 */
#include "game/VNCore/Command/Character/ModifyCharacter.h"

#include "game/Utils/Extension.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyCharacter::ModifyCharacter() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyCharacter::Execute()
{
    SetWaitState();
    VNCharacterController* character = GetScene(VNSceneKey.ValueOrEmpty()).GetCharacter(VNCharacterKey.ValueOrEmpty());
    if (character == nullptr) {
        VNCore::LogWarning("找不到人物 " + VNCharacterKey.ValueOrEmpty());
        return;
    }
    // The pose change takes no ease number, unlike the calls below. An unset Pose is still passed
    // on, as an empty string.
    character->SetPose(Pose.ValueOrEmpty(), Duration, m_CompleteToken);
    character->SetColor(ColorR, ColorG, ColorB, ColorA, Duration, EaseType, m_CompleteToken);
    character->SetDarkness(Darkness, Duration, EaseType, m_CompleteToken);
    character->SetBlur(Blur, Duration, EaseType, m_CompleteToken);
    Extension::Modify(character->TransformCache(), static_cast<Platform::EaseType>(EaseType), Duration,
                      m_CompleteToken, PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ);
}

void ModifyCharacter::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
