/*
 * Keeps the outputs twice, in a dictionary for lookup by key and in a list for the stacking order.
 * Both hold references that turn empty when an output's object is destroyed elsewhere, so each use
 * checks them or drops the empty ones first. AddOutput and RemoveOutput change both together and
 * set IsDitry, which OnUpdate answers with one SortOutput. RemoveOutput and ClearState share
 * Destroy, which detaches an output from its scene before freeing it.
 */
#include "game/VNCore/SceneSystem/OutputManager.h"

#include <algorithm>

#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace Oskelt {

void OutputManager::AddOutput(const std::string& outputKey, OutputController& controller)
{
    if (m_OutputDict.ContainsKey(outputKey)) {
        // Left active it would show over the stage without the manager knowing of it.
        controller.GetGameObject().SetActive(false);
        throw Platform::DuplicateKeyError("An item with the same key has already been added. Key: " + outputKey);
    }
    m_OutputDict.Add(outputKey, Platform::Ref<OutputController>(&controller));
    m_OutputList.emplace_back(&controller);
    IsDitry = true;
    if (m_OutputsHidden)
        controller.GetGameObject().SetActive(false);
}

// A key whose output has been destroyed elsewhere counts as missing and throws as well.
OutputController& OutputManager::GetOutput(const std::string& outputKey) const
{
    OutputController* output = m_OutputDict.At(outputKey).Get();
    if (output == nullptr)
        throw Platform::KeyNotFoundError("The given key was not present in the dictionary. Key: " + outputKey);
    return *output;
}

OutputController* OutputManager::FindOutput(const std::string& outputKey) const
{
    const Platform::Ref<OutputController>* found = m_OutputDict.Find(outputKey);
    return found != nullptr ? found->Get() : nullptr;
}

// Touches neither the dictionary nor the list; the callers take the entry out themselves, which
// lets ClearState call this while it walks the dictionary.
void OutputManager::Destroy(OutputController& output)
{
    // The scene it showed forgets it, and its cameras lose their target: a camera without one
    // renders nothing (never the screen).
    if (VNSceneController* scene = output.SceneRef.Get()) {
        // Only if the scene still points here: it may have been given another output in the
        // meantime.
        if (scene->CurrentOutput == &output)
            scene->CurrentOutput = nullptr;
        for (VNCameraController* camera : scene->Cameras()) {
            const auto& target = camera->TargetTexture();
            if (target && (target == output.OutputRT || target == output.CrossFadeRT))
                camera->SetTargetTexture(nullptr);
        }
    }
    // Must follow the loop above, which recognises the cameras by comparing their targets with
    // these two textures; this call empties both pointers.
    output.ReleaseTextures();
    output.GetGameObject().SetActive(false);
    Platform::Object::Destroy(&output.GetGameObject());
}

void OutputManager::RemoveOutput(const std::string& outputKey)
{
    // Looked up before anything changes, so an unknown key throws with dictionary and list intact.
    // A null output (already destroyed) still loses its key.
    OutputController* output = m_OutputDict.At(outputKey).Get();
    m_OutputDict.Remove(outputKey);
    std::erase_if(m_OutputList, [output](const Platform::Ref<OutputController>& entry) {
        return !entry || entry.Get() == output;
    });
    if (output != nullptr)
        Destroy(*output);
    IsDitry = true;
}

// A copy, so callers may add or remove outputs while walking it. Outputs added since the last sort
// stand at the end, whatever their layer.
std::vector<OutputController*> OutputManager::Outputs() const
{
    std::vector<OutputController*> outputs;
    for (const auto& output : m_OutputList)
        if (output)
            outputs.push_back(output.Get());
    return outputs;
}

void OutputManager::SetOutputsHidden(bool hidden)
{
    m_OutputsHidden = hidden;
    for (OutputController* output : Outputs())
        output->GetGameObject().SetActive(!hidden);
}

// A change of an output's Layer does not set the mark; whoever changes it sets IsDitry or calls
// SortOutput.
void OutputManager::OnUpdate()
{
    if (!IsDitry)
        return;
    IsDitry = false;
    SortOutput();
}

void OutputManager::SortOutput()
{
    // Empty references go first, because the comparison below dereferences both of its entries.
    std::erase_if(m_OutputList, [](const Platform::Ref<OutputController>& entry) { return !entry; });
    // Stable: outputs A (layer 1), B (0) and C (0), added in that order, become B, C, A with
    // sibling indices 1, 2 and 3.
    std::stable_sort(m_OutputList.begin(), m_OutputList.end(),
                     [](const auto& a, const auto& b) { return a->Layer < b->Layer; });
    for (std::size_t i = 0; i < m_OutputList.size(); ++i)
        m_OutputList[i]->TransformCache().SetSiblingIndex(static_cast<int>(i) + 1);
}

void OutputManager::ClearState()
{
    for (auto& [key, output] : m_OutputDict)
        if (output)
            Destroy(*output);
    m_OutputDict.Clear();
    m_OutputList.clear();
    m_OutputsHidden = false;
}

}  // namespace Oskelt
