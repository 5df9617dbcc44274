/*
 * Keeps a background's quad in step with the picture, blur and tint asked for. Requests by path
 * are either noted, while a load is replayed, or loaded and passed to SetSprite, and
 * ShowPendingPictures later sends the noted ones down the same route. SetSprite switches at once
 * or starts a tween that drives the fade progress; both ways end in FinishSwitch, which makes the
 * new picture the current one. LateUpdate runs UpdateQuad, which picks up whatever the tweens have
 * changed in the blur and colour and hands the quad its texture and size.
 */
#include "game/VNCore/SceneSystem/VNBackGroundController.h"

#include <cmath>
#include <utility>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Render/ReducedCopy.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/StageReplay.h"
#include "game/VNCore/Utils/StageTween.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {
namespace {

const int c_CrossFadeScreenProjTextureID = Platform::PropertyToID("_CrossFadeScreenProjTex");

}  // namespace

void VNBackGroundController::Awake()
{
    if (CurrentRenderer != nullptr) {
        CurrentRenderer->InitializeComponents();
        if (auto* renderer = CurrentRenderer->GetGameObject().GetComponent<Platform::MeshRenderer>())
            renderer->SetSortingLayerID(c_SortingLayerID);
    }
    // The object's name serves as the key until SetKey replaces it.
    m_VNBackGroundKey = GetGameObject().Name();
}

void VNBackGroundController::SetRuleMap(std::shared_ptr<Platform::Texture> ruleMap)
{
    // This only writes the block; UpdateMaterialProperties follows with the next fade step or the
    // next UpdateQuad that has a picture.
    if (CurrentRenderer != nullptr)
        CurrentRenderer->PropertyBlock->SetTexture(ShaderKeywords::RuleMapShaderID, std::move(ruleMap));
}

void VNBackGroundController::ShowRuleMap(const std::string& path)
{
    if (IsReplaying(m_Core)) {
        m_PendingRuleMap = path;
        return;
    }
    m_PendingRuleMap.clear();  // a newer rule map than the one noted
    // A path that yields no sprite leaves the earlier rule map in place.
    if (auto ruleMap = ResourcesManager::GetSprite(path))
        SetRuleMap(ruleMap->GetTexture());
}

void VNBackGroundController::PreparePicture(const std::string& path)
{
    ResourcesManager::PreloadSprite(path);
    ResourcesManager::PreloadSprite(path + "_Blend");
    // Noted whether or not a replay is running. A later path overwrites it, and a ShowPicture
    // outside a replay drops it.
    m_PendingPicture = path;
}

void VNBackGroundController::ShowPicture(const std::string& path, float duration, int easeType, int completeToken)
{
    if (IsReplaying(m_Core)) {
        // A silent replay changes at once, so the last picture asked for is the one shown.
        m_PendingPicture = path;
        return;
    }
    m_PendingPicture.clear();  // a newer picture than the one noted
    // The companion is optional: without one a null goes on, and the picture itself fills the
    // companion's slot in the block.
    auto blend = ResourcesManager::GetSprite(path + "_Blend");
    SetSprite(ResourcesManager::GetSprite(path), blend ? blend->GetTexture() : nullptr, duration, easeType,
              completeToken);
}

void VNBackGroundController::ShowPendingPictures()
{
    // The exchange empties the member and passes the path on as a separate string. Passing the
    // member itself would let ShowRuleMap clear its own argument before reading it; the same holds
    // for ShowPicture below. If a replay is still running, the call simply notes the path again.
    if (!m_PendingRuleMap.empty())
        ShowRuleMap(std::exchange(m_PendingRuleMap, {}));
    // Duration 0 makes SetSprite switch without a tween, so the ease and the id passed here go
    // unused.
    if (!m_PendingPicture.empty())
        ShowPicture(std::exchange(m_PendingPicture, {}), 0, 1, -999);
}

std::vector<std::string> VNBackGroundController::PendingPicturePaths() const
{
    std::vector<std::string> paths;
    if (!m_PendingRuleMap.empty())
        paths.push_back(m_PendingRuleMap);
    // The companion is listed without checking that it exists: a noted picture "a" gives "a" and
    // "a_Blend".
    if (!m_PendingPicture.empty()) {
        paths.push_back(m_PendingPicture);
        paths.push_back(m_PendingPicture + "_Blend");
    }
    return paths;
}

void VNBackGroundController::SetSprite(std::shared_ptr<Platform::Sprite> backGround,
                                       std::shared_ptr<Platform::Texture> blendTexture, float duration, int easeType,
                                       int completeToken)
{
    // A missing picture returns before the kill below, so a fade already running carries on.
    if (!backGround || CurrentRenderer == nullptr)
        return;
    // A running fade is stopped, not finished: its end must not undo this newer picture.
    m_FadeTween.Kill(false);
    // With no picture shown yet there is nothing to fade from, so the duration is ignored.
    if (duration <= 0 || !m_CurrentSprite) {
        FinishSwitch(std::move(backGround), std::move(blendTexture));
        return;
    }
    auto& block = *CurrentRenderer->PropertyBlock;
    // Only the fade's own slots get the new picture. m_CurrentSprite stays the old one until
    // FinishSwitch, so UpdateQuad keeps drawing and sizing the quad for the old picture during the
    // fade.
    block.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, backGround->GetTexture());
    block.SetTexture(c_CrossFadeScreenProjTextureID, blendTexture ? blendTexture : backGround->GetTexture());
    ApplyCrossFadeProgress(0);
    // The tween's callbacks run after this method has returned, so the value they share lives on
    // the heap and is owned by them.
    auto progress = std::make_shared<float>(0.0f);
    m_FadeTween = Platform::Tweens::To([progress] { return *progress; },
                                       [this, progress](float value) {
                                           *progress = value;
                                           ApplyCrossFadeProgress(value);
                                       },
                                       1.0f, duration)
                      .SetEase(static_cast<Platform::EaseType>(easeType))
                      .SetId(completeToken)
                      .SetTarget(*this)
                      .OnComplete([this, backGround, blendTexture] { FinishSwitch(backGround, blendTexture); });
}

// Needs a renderer; SetSprite has checked for one before any path leads here.
void VNBackGroundController::ApplyCrossFadeProgress(float progress)
{
    CurrentRenderer->PropertyBlock->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, progress);
    CurrentRenderer->UpdateMaterialProperties();
}

// Ends a switch, straight from SetSprite or when the fade completes. The picture and the renderer
// must not be null, which SetSprite checks.
void VNBackGroundController::FinishSwitch(std::shared_ptr<Platform::Sprite> backGround,
                                          std::shared_ptr<Platform::Texture> blendTexture)
{
    // Stored before the block is filled, because the fallback below reads the texture from
    // m_CurrentSprite.
    m_CurrentSprite = std::move(backGround);
    m_BlendTexture = std::move(blendTexture);
    auto& block = *CurrentRenderer->PropertyBlock;
    block.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
    block.SetTexture(ShaderKeywords::ScreenProjTextureShaderID,
                     m_BlendTexture ? m_BlendTexture : m_CurrentSprite->GetTexture());
    // The fade's textures go with the fade: the shared companion must not stay alive here.
    block.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
    block.SetTexture(c_CrossFadeScreenProjTextureID, nullptr);
    // Done at once instead of waiting for LateUpdate, since the progress is already back at 0 and
    // the quad would otherwise still carry the old picture.
    UpdateQuad();
}

void VNBackGroundController::SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                                      std::optional<float> a, float duration, int easeType, int completeToken)
{
    if ((!r && !g && !b && !a) || CurrentRenderer == nullptr)
        return;
    TextureRenderer& quad = *CurrentRenderer;
    // Absent channels aim at the value they have now: with only a = 0 given, a tint of (1, 1, 1,
    // 1) heads for (1, 1, 1, 0).
    const Platform::Color target{r.value_or(quad.Color.R), g.value_or(quad.Color.G), b.value_or(quad.Color.B),
                                 a.value_or(quad.Color.A)};
    StageTween::Change(quad.Color, target, duration, easeType, completeToken, *this);
}

// Changes only m_BlurSize; UpdateQuad notices the new value. A running blur tween can therefore
// cost a visible quad a redraw of its copy every frame.
void VNBackGroundController::SetBlur(std::optional<float> blur, float duration, int easeType, int completeToken)
{
    if (blur)
        StageTween::Change(m_BlurSize, *blur, duration, easeType, completeToken, *this);
}

void VNBackGroundController::LateUpdate()
{
    UpdateQuad();
}

void VNBackGroundController::UpdateQuad()
{
    if (!m_CurrentSprite || CurrentRenderer == nullptr)
        return;
    const glm::vec2 size = m_CurrentSprite->Size() * 100.0f;
    // The small deduction absorbs float error before rounding up: 1920.0002 gives 1920 and not
    // 1921, while a real fraction such as 1920.4 still gives 1921.
    const int width = static_cast<int>(std::ceil(size.x - 1e-3f));
    const int height = static_cast<int>(std::ceil(size.y - 1e-3f));
    const std::shared_ptr<Platform::Texture>& picture = m_CurrentSprite->GetTexture();
    if (!ReducedCopy::NeedsBlur(m_BlurSize) && picture && ReducedCopy::IsCopySized(*picture, width, height)) {
        // A picture kept at the copy's scale (the sprite cache keeps backgrounds so) is, unblurred,
        // exactly what the copy would hold: show it and keep no second texture of it.
        m_SpriteTexture.reset();
        CurrentRenderer->Texture = picture;
    } else {
        const bool sizeChanged = ReducedCopy::Fit(m_SpriteTexture, width, height);
        const bool stale = sizeChanged || m_CopiedSprite != m_CurrentSprite || m_CopiedBlur != m_BlurSize;
        // A transparent quad draws nothing, so its copy is brought up to date only once it shows:
        // a blur costs a software renderer hundreds of milliseconds.
        if (stale && CurrentRenderer->Color.A > 0) {
            ReducedCopy::Draw(picture.get(), m_SpriteTexture, m_BlurSize);
            // Recorded only after a draw, so a change of picture or blur passed over while the
            // quad was transparent still counts as stale once its alpha rises.
            m_CopiedSprite = m_CurrentSprite;
            m_CopiedBlur = m_BlurSize;
            ++m_CopyRedraws;
        }
        CurrentRenderer->Texture = m_SpriteTexture;
    }
    // The quad is measured in the picture's full pixels whichever texture it shows, so changing
    // between picture and copy does not resize it.
    CurrentRenderer->Size = glm::vec2(width, height);
    CurrentRenderer->UpdateMesh();
    CurrentRenderer->UpdateMaterialProperties();
}

void VNBackGroundController::OnDestroy()
{
    // The fade's callbacks hold a plain pointer to this object, and completing it would run
    // FinishSwitch during destruction.
    m_FadeTween.Kill(false);
    m_SpriteTexture.reset();
    m_CopiedSprite.reset();
}

}  // namespace Oskelt
