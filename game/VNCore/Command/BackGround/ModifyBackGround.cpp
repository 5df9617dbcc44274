/*
 * Changes an existing background over Duration; the picture, transform, tint and blur changes
 * share one token drawn at construction. Execute starts them and End completes whatever still
 * carries that token, so both must use the same number. Preload queues the pictures beforehand.
 */
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/Utils/Extension.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyBackGround::ModifyBackGround() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyBackGround::Preload()
{
    if (!RuleMap.ValueOrEmpty().empty())
        ResourcesManager::PreloadSprite("RuleMap/" + RuleMap.Value());
    // The blend companion is queued along with the picture: "sky" gives BackGround/sky and
    // BackGround/sky_Blend.
    if (!FilePath.ValueOrEmpty().empty()) {
        ResourcesManager::PreloadSprite("BackGround/" + FilePath.Value());
        ResourcesManager::PreloadSprite("BackGround/" + FilePath.Value() + "_Blend");
    }
}

void ModifyBackGround::Execute()
{
    // Comes before the lookup, so the wait is set up even when the background is not found.
    SetWaitState();
    VNBackGroundController* backGround = GetScene(VNSceneKey.ValueOrEmpty()).FindBackGround(VNBackGroundKey.ValueOrEmpty());
    if (backGround == nullptr) {
        VNCore::LogWarning("找不到背景 " + VNBackGroundKey.ValueOrEmpty());
        return;
    }
    // Runs before ShowPicture, so the new map is already given when the cross-fade starts.
    if (!RuleMap.ValueOrEmpty().empty())
        backGround->ShowRuleMap("RuleMap/" + RuleMap.Value());
    if (!FilePath.ValueOrEmpty().empty())
        backGround->ShowPicture("BackGround/" + FilePath.Value(), Duration, EaseType, m_CompleteToken);
    Extension::Modify(backGround->TransformCache(), static_cast<Platform::EaseType>(EaseType), Duration,
                      m_CompleteToken, PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ);
    backGround->SetColor(ColorR, ColorG, ColorB, ColorA, Duration, EaseType, m_CompleteToken);
    backGround->SetBlur(BlurSize, Duration, EaseType, m_CompleteToken);
}

void ModifyBackGround::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
