#include "game/VNCore/SceneSystem/StageRestore.h"

#include <algorithm>
#include <cstdint>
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

int64_t FrameNow()
{
    return Platform::Runtime::Exists() ? Platform::Runtime::Current().Clock().FrameCount() : 0;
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
    m_BeginFrame = FrameNow();
    m_Deadline = UnscaledNow() + c_MaxHoldSeconds;
    if (m_Outputs != nullptr)
        m_Outputs->SetOutputsHidden(true);
    if (!AllCached(m_Paths))
        ResourcesManager::PreloadSpritesFirst(m_Paths);
}

void StageRestore::Update(const std::vector<VNSceneController*>& scenes)
{
    // Never in the frame of the load: objects it made from within this frame's updates start in the next.
    if (m_Waiting && FrameNow() != m_BeginFrame && (AllCached(m_Paths) || UnscaledNow() >= m_Deadline))
        Show(scenes);
}

void StageRestore::Show(const std::vector<VNSceneController*>& scenes)
{
    // Settled first: whatever the pictures do, the stage is never left hidden nor the queue held.
    m_Waiting = false;
    m_Paths.clear();
    if (m_Outputs != nullptr && m_Outputs->OutputsHidden())
        m_Outputs->SetOutputsHidden(false);
    // The rest of the script's pictures load from the next frame: this one is drawn first.
    ResourcesManager::ResumeQueue();
    for (VNSceneController* scene : scenes)
        scene->ShowPendingPictures();
    if (auto action = std::exchange(m_ShownAction, nullptr))
        action();
}

void StageRestore::Cancel()
{
    if (m_Waiting)
        ResourcesManager::ResumeQueue();
    m_Waiting = false;
    m_Paths.clear();
    m_ShownAction = nullptr;
}

}  // namespace Oskelt
