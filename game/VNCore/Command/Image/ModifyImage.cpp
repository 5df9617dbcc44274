/*
 * Applies a sprite change, a transform change and a tint to an existing picture. The constructor
 * draws one token, Execute passes it to all three changes, and End completes them together through
 * it.
 */
#include "game/VNCore/Command/Image/ModifyImage.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/Utils/Extension.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyImage::ModifyImage() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyImage::Preload()
{
    if (!FilePath.ValueOrEmpty().empty())
        ResourcesManager::PreloadSprite("Image/" + FilePath.Value());
}

void ModifyImage::Execute()
{
    // Set before the lookup, so the command's wait applies even when the picture is not found.
    SetWaitState();
    VNImageController* image = GetScene(VNSceneKey.ValueOrEmpty()).FindImage(VNImageKey.ValueOrEmpty());
    if (image == nullptr) {
        VNCore::LogWarning("找不到图片 " + VNImageKey.ValueOrEmpty());
        return;
    }
    // An empty path skips the cross-fade, while transform and tint are still handled.
    if (!FilePath.ValueOrEmpty().empty())
        image->ShowPicture("Image/" + FilePath.Value(), Duration, EaseType, m_CompleteToken);
    Extension::Modify(image->TransformCache(), static_cast<Platform::EaseType>(EaseType), Duration, m_CompleteToken,
                      PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ);
    image->SetColor(ColorR, ColorG, ColorB, ColorA, Duration, EaseType, m_CompleteToken);
}

void ModifyImage::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
