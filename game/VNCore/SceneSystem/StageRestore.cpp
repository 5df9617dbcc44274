#include "game/VNCore/SceneSystem/StageRestore.h"

#include <algorithm>
#include <utility>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"

namespace Oskelt {
namespace {

float UnscaledNow()
{
    return Platform::Runtime::Exists() ? Platform::Runtime::Current().Clock().UnscaledTime() : 0.0f;
}

bool AllCached(const std::vector<std::string>& paths)
{
    return std::all_of(paths.begin(), paths.end(), [](const std::string& path) { return ResourcesManager::IsCached(path); });
}

}  // namespace

void StageRestore::Begin(const std::vector<VNSceneController*>& scenes, OutputManager* outputs)
{
    m_Paths.clear();
    for (VNSceneController* scene : scenes) {
        std::vector<std::string> paths = scene->PendingPicturePaths();
        m_Paths.insert(m_Paths.end(), std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
    }
    m_Outputs = outputs;
    m_Waiting = true;
    m_Woken = false;
    if (m_Outputs != nullptr)
        m_Outputs->SetOutputsHidden(true);
    if (AllCached(m_Paths)) {
        Wake(scenes);
        return;
    }
    ResourcesManager::PreloadSpritesFirst(m_Paths);
    m_Deadline = UnscaledNow() + c_MaxHoldSeconds;
    // Nobody sees the scenes meanwhile: their per-frame copies and cameras need not run.
    for (VNSceneController* scene : scenes)
        scene->GetGameObject().SetActive(false);
}

void StageRestore::Update(const std::vector<VNSceneController*>& scenes)
{
    if (!m_Waiting)
        return;
    if (m_Woken)
        Show();
    else if (AllCached(m_Paths) || UnscaledNow() >= m_Deadline)
        Wake(scenes);
}

void StageRestore::Wake(const std::vector<VNSceneController*>& scenes)
{
    m_Woken = true;
    m_Paths.clear();
    for (VNSceneController* scene : scenes) {
        scene->GetGameObject().SetActive(true);
        scene->ShowPendingPictures();
    }
}

void StageRestore::Show()
{
    // Settled first: whatever the kept action does, the stage is never left hidden.
    m_Waiting = false;
    m_Woken = false;
    m_Paths.clear();
    if (m_Outputs != nullptr && m_Outputs->OutputsHidden())
        m_Outputs->SetOutputsHidden(false);
    // The rest of the script's pictures load from the next frame: this one is drawn first.
    ResourcesManager::ResumeQueue();
    if (auto action = std::exchange(m_ShownAction, nullptr))
        action();
}

void StageRestore::Cancel()
{
    if (m_Waiting)
        ResourcesManager::ResumeQueue();
    m_Waiting = false;
    m_Woken = false;
    m_Paths.clear();
    m_ShownAction = nullptr;
}

}  // namespace Oskelt
