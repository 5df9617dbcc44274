/*
 * Prepares an inactive camera in Preload and gives it to its scene in Execute; Dispose goes
 * through the same holder, which keeps track of the hand-over.
 */
#include "game/VNCore/Command/Camera/AddCamera.h"

#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"

namespace Oskelt {

void AddCamera::Preload()
{
    Platform::GameObject* object = m_Instance.Prepare("Prefabs/VNSceneSystem/Camera");
    auto* camera = m_Instance.Component<VNCameraController>();
    if (camera == nullptr)
        return;
    camera->VNCameraKey = VNCameraKey.ValueOrEmpty();
    object->SetActive(false);
}

void AddCamera::Execute()
{
    auto* camera = m_Instance.Component<VNCameraController>();
    // Without a prepared camera, or on a second run after the hand-over, the scene is left alone.
    if (camera == nullptr || m_Instance.IsHandedOver()) {
        VNCore::LogWarning("镜头 " + VNCameraKey.ValueOrEmpty() + " 没有可添加的对象");
        return;
    }
    VNSceneController& scene = GetScene(VNSceneKey.ValueOrEmpty());
    camera->GetGameObject().SetActive(true);
    scene.AddCamera(*camera);
    m_Instance.HandOver();
}

void AddCamera::Dispose()
{
    m_Instance.Dispose();
}

}  // namespace Oskelt
