/*
 * Builds the output object early under one of two parents and keeps it inactive until the command
 * runs. Execute sets its layer and opacity and registers it with the output manager, while Dispose
 * handles an object that was never registered.
 */
#include "game/VNCore/Command/Output/AddOutput.h"

#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "platform/Core/Transform.h"
#include "platform/UI/RawImage.h"

namespace Oskelt {

void AddOutput::Preload()
{
    Platform::Transform* parent = IsSundrel ? Core()->SundrelOutput.Get() : Core()->MainOutput.Get();
    // A missing parent is only logged; Prepare still runs with the null parent.
    if (parent == nullptr)
        VNCore::LogWarning(std::string("输出 ") + OutputKey.ValueOrEmpty() + " 没有父节点：" +
                           (IsSundrel ? "SundrelOutput" : "MainOutput") + " 未设置");
    Platform::GameObject* object = m_Instance.Prepare("Prefabs/VNSceneSystem/Output", parent);
    auto* output = m_Instance.Component<OutputController>();
    if (output == nullptr)
        return;
    // Assigned before Init, so the flag is already in place when Init runs.
    output->IsSundrel = IsSundrel;
    output->Init();
    object->SetActive(false);
}

void AddOutput::Execute()
{
    auto* output = m_Instance.Component<OutputController>();
    // A repeated Execute stops here, since the object already belongs to the manager.
    if (output == nullptr || m_Instance.IsHandedOver()) {
        VNCore::LogWarning("输出 " + OutputKey.ValueOrEmpty() + " 没有可添加的对象");
        return;
    }
    output->GetGameObject().SetActive(true);
    output->Layer = Layer;
    if (output->OutputImage != nullptr)
        output->OutputImage->SetColor({1, 1, 1, Alpha});
    StageServices::Outputs(*Core()).AddOutput(OutputKey.ValueOrEmpty(), *output);
    // Marks the object as passed on, so Dispose leaves it alone.
    m_Instance.HandOver();
}

void AddOutput::Dispose()
{
    m_Instance.Dispose();
}

}  // namespace Oskelt
