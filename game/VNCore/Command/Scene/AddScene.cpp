#include "game/VNCore/Command/Scene/AddScene.h"

#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"

namespace Oskelt {

void AddScene::Preload()
{
    Platform::GameObject* object = m_Instance.Prepare("Scene/" + SceneName.ValueOrEmpty());
    auto* scene = m_Instance.Component<VNSceneController>();
    if (scene == nullptr)
        return;
    scene->VNSceneKey = VNSceneKey;
    scene->SetCore(Core());
    scene->RegisterTemplateObjects();
    object->SetActive(false);
}

void AddScene::Execute()
{
    auto* scene = m_Instance.Component<VNSceneController>();
    if (scene == nullptr || m_Instance.IsHandedOver()) {
        VNCore::LogWarning("场景 " + VNSceneKey.ValueOrEmpty() + " 没有可添加的对象");
        return;
    }
    scene->GetGameObject().SetActive(true);
    // Handed over either way: a scene the manager refuses is not used, and goes now.
    m_Instance.HandOver();
    bool added = false;
    try {
        added = StageServices::Scenes(*Core()).AddScene(*scene);
    } catch (...) {
        scene->Dispose();
        throw;
    }
    if (!added) {
        scene->Dispose();
        return;
    }
    // The pictures placed in the template were announced when the script was set.
    scene->ShowPendingPictures();
}

void AddScene::Dispose()
{
    m_Instance.Dispose();
}

}  // namespace Oskelt
