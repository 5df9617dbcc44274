/*
 * Keeps the stage scenes in one dictionary, from which layers, lookups and clean-up all work.
 * Which layers are free is not stored anywhere: it is worked out from the registered scenes each
 * time one is added, so removing a scene frees its layer. The restore object shares the scene
 * list: AfterLoad starts it, OnUpdate drives it, and while it waits, actions passed to
 * RunWhenStageShown are kept instead of run.
 */
#include "game/VNCore/SceneSystem/VNSceneManager.h"

#include <stdexcept>

#include "game/VNCore/Architecture/__Abstractions__/IOutputManager.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageReplay.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/GameObject.h"

namespace Oskelt {

// Marks the reserved layers and those the scenes hold, then takes the first gap: with scenes on 10
// and 12 it returns 11.
int VNSceneManager::GetAvailableLayer() const
{
    bool taken[c_LayerCount] = {};
    for (int layer = 0; layer < c_FirstSceneLayer; ++layer)
        taken[layer] = true;
    for (const auto& [key, scene] : m_SceneDict)
        if (scene && scene->CurrentLayer >= 0 && scene->CurrentLayer < c_LayerCount)
            taken[scene->CurrentLayer] = true;
    for (int layer = 0; layer < c_LayerCount; ++layer)
        if (!taken[layer])
            return layer;
    throw std::runtime_error("场景层已满");
}

bool VNSceneManager::AddScene(VNSceneController& controller)
{
    // A scene with a null key is registered under the empty string.
    const std::string key = controller.VNSceneKey.ValueOrEmpty();
    if (m_SceneDict.ContainsKey(key)) {
        VNCore::LogWarning("场景 " + key + " 已经存在");
        return false;
    }
    // The layer first: a scene that finds none is not registered, so no scene ever renders layer 0.
    const int layer = GetAvailableLayer();
    m_SceneDict.Add(key, Platform::Ref<VNSceneController>(&controller));
    controller.SetLayer(layer);
    return true;
}

void VNSceneManager::RemoveScene(const std::string& sceneKey)
{
    Platform::Ref<VNSceneController>* found = m_SceneDict.Find(sceneKey);
    if (found == nullptr)
        return;
    // The pointer is taken out first because `found` points into the entry that Remove deletes.
    VNSceneController* scene = found->Get();
    m_SceneDict.Remove(sceneKey);
    if (scene != nullptr) {
        scene->Dispose();
    }
}

VNSceneController& VNSceneManager::GetScene(const std::string& sceneKey)
{
    if (!sceneKey.empty())
        if (VNSceneController* scene = FindScene(sceneKey))
            return *scene;
    const std::string& defaultKey = m_DefaultSceneKey.ValueOrEmpty();
    VNSceneController* scene = m_SceneDict.At(defaultKey).Get();
    // An entry can exist while its reference is empty; this raises the error for that case.
    if (scene == nullptr)
        throw Platform::KeyNotFoundError("The given key was not present in the dictionary. Key: " + defaultKey);
    return *scene;
}

VNSceneController* VNSceneManager::FindScene(const std::string& sceneKey) const
{
    const Platform::Ref<VNSceneController>* found = m_SceneDict.Find(sceneKey);
    return found != nullptr ? found->Get() : nullptr;
}

IStageCharacter* VNSceneManager::GetCharacter(const std::string& sceneKey, const std::string& characterKey)
{
    if (characterKey.empty())
        return nullptr;
    // The default scene stands in only for a scene that is not found. A figure absent from a scene
    // that does exist gives null, without a second search in the default scene.
    VNSceneController* scene = sceneKey.empty() ? nullptr : FindScene(sceneKey);
    if (scene == nullptr)
        scene = FindScene(m_DefaultSceneKey.ValueOrEmpty());
    return scene != nullptr ? scene->GetCharacter(characterKey) : nullptr;
}

std::vector<VNSceneController*> VNSceneManager::Scenes() const
{
    std::vector<VNSceneController*> scenes;
    for (const auto& [key, scene] : m_SceneDict)
        if (scene)
            scenes.push_back(scene.Get());
    return scenes;
}

void VNSceneManager::RunWhenStageShown(std::function<void()> action)
{
    if (IsReplaying(m_Core) || m_Restore.IsWaiting())
        m_Restore.Keep(std::move(action));
    else if (action)
        action();
}

void VNSceneManager::ClearState()
{
    m_Restore.Cancel();
    // The keys are copied because RemoveScene changes the dictionary, which must not happen while
    // it is being iterated.
    std::vector<std::string> keys;
    for (const auto& [key, scene] : m_SceneDict)
        keys.push_back(key);
    for (const std::string& key : keys)
        RemoveScene(key);
    m_DefaultSceneKey.Reset();
}

void VNSceneManager::AfterLoad()
{
    // The cast gives null when no output manager is found or it is of another class, so Begin can
    // receive null.
    m_Restore.Begin(Scenes(), dynamic_cast<OutputManager*>(m_Core->TryGet<IOutputManager>()));
}

void VNSceneManager::OnUpdate()
{
    m_Restore.Update(Scenes());
}

}  // namespace Oskelt
