/*
 * Builds a background ahead of time and puts it on its scene when the command runs. Preload
 * prepares an inactive instance, Execute hands it to the scene once, and Dispose goes through the
 * same holder. Preload has to come first, or Execute only logs a warning.
 */
#include "game/VNCore/Command/BackGround/AddBackGround.h"

#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "platform/Core/Transform.h"

namespace Oskelt {

void AddBackGround::Preload()
{
    Platform::GameObject* object = m_Instance.Prepare("Prefabs/VNSceneSystem/BackGround");
    auto* backGround = m_Instance.Component<VNBackGroundController>();
    if (backGround == nullptr)
        return;
    backGround->SetKey(VNBackGroundKey.ValueOrEmpty());
    backGround->SetCore(Core());
    if (!FilePath.ValueOrEmpty().empty())
        backGround->PreparePicture("BackGround/" + FilePath.Value());
    // Stays inactive until Execute, so it does not show before its turn.
    object->SetActive(false);
}

void AddBackGround::Execute()
{
    auto* backGround = m_Instance.Component<VNBackGroundController>();
    // A second Execute after the hand-over also ends here, so one instance is not added twice.
    if (backGround == nullptr || m_Instance.IsHandedOver()) {
        VNCore::LogWarning("背景 " + VNBackGroundKey.ValueOrEmpty() + " 没有可添加的对象");
        return;
    }
    VNSceneController& scene = GetScene(VNSceneKey.ValueOrEmpty());
    backGround->GetGameObject().SetActive(true);
    scene.AddBackGround(*backGround);
    m_Instance.HandOver();
    // Its picture, announced when the script was set, is on stage from now on.
    backGround->ShowPendingPictures();
    // The duration is 0: these are starting values, not a fade.
    backGround->SetColor(ColorR, ColorG, ColorB, ColorA, 0, 1, -999);
    backGround->SetBlur(BlurSize, 0, 1, -999);
    Platform::Transform& transform = backGround->TransformCache();
    transform.SetLocalPosition({PosX, PosY, PosZ});
    transform.SetLocalEulerAngles({RotX, RotY, RotZ});
    transform.SetLocalScale({ScaleX, ScaleY, ScaleZ});
}

void AddBackGround::Dispose()
{
    m_Instance.Dispose();
}

}  // namespace Oskelt
