/*
 * Builds the picture object early and keeps it inactive until the command runs. Preload fills
 * m_Instance, Execute passes the object to the scene and applies the colour and transform, and
 * Dispose deals with one that was never passed on.
 */
#include "game/VNCore/Command/Image/AddImage.h"

#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "platform/Core/Transform.h"

namespace Oskelt {

void AddImage::Preload()
{
    Platform::GameObject* object = m_Instance.Prepare("Prefabs/VNSceneSystem/Image");
    auto* image = m_Instance.Component<VNImageController>();
    if (image == nullptr)
        return;
    image->SetData(VNImageKey.ValueOrEmpty());
    if (!FilePath.ValueOrEmpty().empty())
        image->PreparePicture("Image/" + FilePath.Value());
    // Hidden until Execute activates it.
    object->SetActive(false);
}

void AddImage::Execute()
{
    auto* image = m_Instance.Component<VNImageController>();
    // The handed-over check makes a second Execute warn instead of adding the same object twice.
    if (image == nullptr || m_Instance.IsHandedOver()) {
        VNCore::LogWarning("图片 " + VNImageKey.ValueOrEmpty() + " 没有可添加的对象");
        return;
    }
    VNSceneController& scene = GetScene(VNSceneKey.ValueOrEmpty());
    image->GetGameObject().SetActive(true);
    scene.AddImage(*image);
    // From here the scene keeps the object, so Dispose must no longer destroy it.
    m_Instance.HandOver();
    // Its sprite, announced when the script was set, is on stage from now on.
    image->ShowPendingPicture();
    // Duration 0: the tint is not faded in.
    image->SetColor(ColorR, ColorG, ColorB, ColorA, 0, 1, -999);
    Platform::Transform& transform = image->TransformCache();
    transform.SetLocalPosition({PosX, PosY, PosZ});
    transform.SetLocalEulerAngles({RotX, RotY, RotZ});
    transform.SetLocalScale({ScaleX, ScaleY, ScaleZ});
}

void AddImage::Dispose()
{
    m_Instance.Dispose();
}

}  // namespace Oskelt
