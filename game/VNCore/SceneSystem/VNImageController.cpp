/*
 * Shows one sprite and fades to the next by way of a property block that holds the incoming
 * texture and the fade's progress. While a fade runs, the renderer keeps the old sprite; Show
 * makes the new one the renderer's own and resets the block. Requests by path pass through
 * ShowPicture, which in a replay stores the path for ShowPendingPicture to load later.
 */
#include "game/VNCore/SceneSystem/VNImageController.h"

#include <utility>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/StageReplay.h"
#include "game/VNCore/Utils/StageTween.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

void VNImageController::Awake()
{
    // A sprite set by the template is passed through SetSprite once, so the property block starts
    // in its resting state, with progress 0 and no fade texture.
    if (CurrentRenderer != nullptr && CurrentRenderer->GetSprite())
        SetSprite(CurrentRenderer->GetSprite(), 0, 1, -999);
    m_VNImageKey = GetGameObject().Name();
}

// The resting state after any change: the sprite sits in the renderer and the block is neutral.
// The block is handed over last because the renderer is given its values through SetPropertyBlock.
void VNImageController::Show(std::shared_ptr<Platform::Sprite> sprite)
{
    CurrentRenderer->SetSprite(std::move(sprite));
    m_PropertyBlock.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
    m_PropertyBlock.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
    CurrentRenderer->SetPropertyBlock(m_PropertyBlock);
}

void VNImageController::SetSprite(std::shared_ptr<Platform::Sprite> sprite, float duration, int easeType,
                                  int completeToken)
{
    if (!sprite || CurrentRenderer == nullptr)
        return;
    // A running fade is stopped, not finished: its end must not bring back an older sprite.
    m_FadeTween.Kill(false);
    // With no old sprite there is nothing to fade from, so the duration is ignored.
    if (!CurrentRenderer->GetSprite()) {
        Show(std::move(sprite));
        return;
    }
    m_PropertyBlock.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, sprite->GetTexture());
    if (duration > 0) {
        // Shared by the getter and the setter, which both outlive this call; a local float would
        // be gone by the first tween step.
        auto progress = std::make_shared<float>(0.0f);
        // Restarts the progress that a stopped fade may have left behind. If a fade from A to B is
        // stopped at 0.6 by a request for C, the renderer still holds A, and the new fade runs
        // from A to C beginning at 0.
        m_PropertyBlock.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
        CurrentRenderer->SetPropertyBlock(m_PropertyBlock);
        m_FadeTween = Platform::Tweens::To([progress] { return *progress; },
                                           [this, progress](float value) {
                                               *progress = value;
                                               m_PropertyBlock.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, value);
                                               CurrentRenderer->SetPropertyBlock(m_PropertyBlock);
                                           },
                                           1.0f, duration)
                          .SetEase(static_cast<Platform::EaseType>(easeType))
                          .SetId(completeToken)
                          .SetTarget(*this)
                          .OnComplete([this, sprite] { Show(sprite); });
    } else {
        VNCore::Log("直接设置");
        Show(std::move(sprite));
    }
}

void VNImageController::PreparePicture(const std::string& path)
{
    ResourcesManager::PreloadSprite(path);
    m_PendingPicture = path;
}

void VNImageController::ShowPicture(const std::string& path, float duration, int easeType, int completeToken)
{
    if (IsReplaying(m_Core)) {
        // A silent replay changes at once, so the last picture asked for is the one shown.
        m_PendingPicture = path;
        return;
    }
    m_PendingPicture.clear();  // a newer sprite than the one noted
    SetSprite(ResourcesManager::GetSprite(path), duration, easeType, completeToken);
}

void VNImageController::ShowPendingPicture()
{
    // The path is moved out first because ShowPicture takes it by reference and clears
    // m_PendingPicture before loading; the member itself would arrive empty at GetSprite.
    if (!m_PendingPicture.empty())
        ShowPicture(std::exchange(m_PendingPicture, {}), 0, 1, -999);
}

std::vector<std::string> VNImageController::PendingPicturePaths() const
{
    if (m_PendingPicture.empty())
        return {};
    return {m_PendingPicture};
}

void VNImageController::SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                                 std::optional<float> a, float duration, int easeType, int completeToken)
{
    if ((!r && !g && !b && !a) || CurrentRenderer == nullptr)
        return;
    Platform::SpriteRenderer& renderer = *CurrentRenderer;
    // The renderer holds the tint, so absent channels are filled from it: from (1, 1, 1, 0.3), a
    // call with just green 0.5 aims for (1, 0.5, 1, 0.3).
    const Platform::Color now = renderer.GetColor();
    const Platform::Color target{r.value_or(now.R), g.value_or(now.G), b.value_or(now.B), a.value_or(now.A)};
    StageTween::Change<Platform::Color>([&renderer] { return renderer.GetColor(); },
                                        [&renderer](Platform::Color c) { renderer.SetColor(c); }, target, duration,
                                        easeType, completeToken, *this);
}

void VNImageController::OnDestroy()
{
    // The fade's callbacks hold this object's pointer, so it must not run on after destruction. It
    // is stopped without completing, as completion would call Show.
    m_FadeTween.Kill(false);
}

}  // namespace Oskelt
