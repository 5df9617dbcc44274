/*
 * Builds a character figure ahead of time and later puts it on a scene with a fade-in. Preload
 * must run first: it configures the prefab instance and leaves it inactive, then Execute activates
 * it, hands it over and starts the tweens. Both work on m_Instance, and after the handover Dispose
 * leaves the figure to its scene. End completes the token the tweens carry.
 */
#include "game/VNCore/Command/Character/AddCharacter.h"

#include "game/Managers/Static/CharacterManager.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Core/Transform.h"

namespace Oskelt {

AddCharacter::AddCharacter() : m_CompleteToken(IntCompleteToken::GetToken())
{
    // Duration is inherited, so its default is set in the body; a member initializer list cannot
    // name it.
    Duration = 0.5f;
}

void AddCharacter::Preload()
{
    Platform::GameObject* object = m_Instance.Prepare("Prefabs/VNSceneSystem/Character");
    auto* character = m_Instance.Component<VNCharacterController>();
    if (character == nullptr)
        return;
    auto data = CharacterManager::GetCharacterData(CharacterID.ValueOrEmpty());
    if (!data)
        VNCore::LogError("找不到角色 " + CharacterID.ValueOrEmpty() + "：人物 " + VNCharacterKey.ValueOrEmpty() +
                         " 不会显示");
    // The starting pose's picture loads in the background now, not in the frame the figure enters.
    if (data && data->CharacterType == CharacterType::Simple && data->SimpleCharacterPose) {
        // An explicit pose wins over the character's default. Execute chooses in the same order,
        // so the picture loaded here is the one shown.
        const std::string pose = !Pose.ValueOrEmpty().empty() ? Pose.Value() : data->DefaultPose.ValueOrEmpty();
        if (data->SimpleCharacterPose->Find(pose) != nullptr)
            ResourcesManager::PreloadCharacterPose(data, pose);
    }
    character->SetCore(Core());
    // This moves data away, so every check that reads it must stay above.
    character->SetData(VNCharacterKey.ValueOrEmpty(), std::move(data));
    character->AfterSetCoreInitialize();
    Platform::Transform& transform = character->TransformCache();
    transform.SetLocalPosition({PosX, PosY, PosZ});
    transform.SetLocalEulerAngles({RotX, RotY, RotZ});
    transform.SetLocalScale({ScaleX, ScaleY, ScaleZ});
    object->SetActive(false);
}

void AddCharacter::Execute()
{
    SetWaitState();
    auto* character = m_Instance.Component<VNCharacterController>();
    // A run after the handover stops here, so the same figure is not added twice.
    if (character == nullptr || m_Instance.IsHandedOver()) {
        VNCore::LogWarning("人物 " + VNCharacterKey.ValueOrEmpty() + " 没有可添加的对象");
        return;
    }
    VNSceneController& scene = GetScene(VNSceneKey.ValueOrEmpty());
    character->GetGameObject().SetActive(true);
    scene.AddCharacter(*character);
    m_Instance.HandOver();
    const auto& data = character->CharacterData();
    if (!Pose.ValueOrEmpty().empty())
        character->SetPose(Pose.Value(), 0, IntCompleteToken::c_NoToken);
    else if (data && data->CharacterType == CharacterType::Simple)
        character->SetPose(data->DefaultPose.ValueOrEmpty(), 0, IntCompleteToken::c_NoToken);
    character->SetDarkness(Darkness, Duration, 1, m_CompleteToken);
    character->SetBlur(Blur, Duration, 1, m_CompleteToken);
    if (Duration > 0) {
        // Tint and zero opacity are set at once, then opacity alone is tweened: with ColorA 1 and
        // Duration 0.5 it rises from 0 to 1 in half a second.
        character->SetColor(ColorR, ColorG, ColorB, 0.0f, 0, 1, IntCompleteToken::c_NoToken);
        character->SetColor({}, {}, {}, ColorA, Duration, 1, m_CompleteToken);
    } else {
        character->SetColor(ColorR, ColorG, ColorB, ColorA, 0, 1, IntCompleteToken::c_NoToken);
    }
}

void AddCharacter::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

void AddCharacter::Dispose()
{
    m_Instance.Dispose();
}

}  // namespace Oskelt
