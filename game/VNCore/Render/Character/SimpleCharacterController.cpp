#include "game/VNCore/Render/Character/SimpleCharacterController.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Render/CrossFadeCore.h"
#include "game/VNCore/Render/ReducedCopy.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "game/VNCore/VNCore.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Sprite.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

SimpleCharacterController::SimpleCharacterController(std::shared_ptr<CharacterData> characterData,
                                                     const Platform::Object* owner)
    : m_CharacterData(std::move(characterData)), m_Owner(const_cast<Platform::Object*>(owner)),
      m_Alive(std::make_shared<bool>(true))
{
    // At the scale the pictures are kept (the sprite cache keeps poses reduced), so that mixing
    // them neither enlarges nor shrinks them. Only the description: the storage is made when the
    // pose is first drawn.
    const glm::ivec2 size = ReducedCopy::CopySize(GetSize().x, GetSize().y);
    m_RenderTexture = std::make_shared<Platform::RenderTexture>(size.x, size.y);
}

SimpleCharacterController::~SimpleCharacterController()
{
    *m_Alive = false;
    m_FadeTween.Kill(false);
}

glm::ivec2 SimpleCharacterController::GetSize() const
{
    return m_CharacterData ? glm::max(m_CharacterData->Size, glm::ivec2(1)) : glm::ivec2(1);
}

std::shared_ptr<Platform::RenderTexture> SimpleCharacterController::GetTexture()
{
    // Whoever asks for the pose texture itself (the dialogue's avatar) keeps showing it, so from
    // now on it is kept and drawn anew whenever the pose changes, fades or not.
    m_TextureHandedOut = true;
    return DrawnTexture();
}

std::shared_ptr<Platform::RenderTexture> SimpleCharacterController::DrawnTexture()
{
    if (m_RenderTexture && (m_RenderedVersion != m_Version || !m_RenderTexture->IsCreated())) {
        CrossFadeCore::CrossFade(m_RenderTexture, m_CurrentTexture, m_NextTexture, m_CrossFadeProgress);
        m_RenderedVersion = m_Version;
    }
    return m_RenderTexture;
}

std::shared_ptr<Platform::Texture> SimpleCharacterController::GetDrawSource()
{
    if (m_NextTexture || !m_CurrentTexture || m_TextureHandedOut)
        return DrawnTexture();
    return m_CurrentTexture;
}

void SimpleCharacterController::FinishSwitch()
{
    m_CurrentTexture = std::move(m_NextTexture);
    m_NextTexture.reset();
    m_CrossFadeProgress = 0;
    ++m_Version;
    // Between fades the figure is copied from its picture: unless it was handed out, the pose
    // texture's memory goes until the next fade.
    if (m_RenderTexture && !m_TextureHandedOut)
        m_RenderTexture->Release();
}

void SimpleCharacterController::SetPose(const std::string& poseName, float duration, int completeToken)
{
    if (!m_CharacterData || !m_CharacterData->SimpleCharacterPose)
        return;
    const auto& pose = m_CharacterData->SimpleCharacterPose->At(poseName);
    const std::string& fileName = pose->FileName;
    auto sprite = ResourcesManager::GetSprite("Character/" + m_CharacterData->ID + "/" + fileName);
    if (!sprite) {
        VNCore::LogError("找不到立绘: " + m_CharacterData->ID + "/" + fileName);
        return;
    }
    m_NextTexture = sprite->GetTexture();
    ++m_Version;
    if (!m_CurrentTexture) {
        FinishSwitch();
        return;
    }
    if (m_CrossFadeProgress != 0 || m_FadeTween.IsActive()) {
        VNCore::LogWarning("疑似简单角色立绘切换异步冲突");
        m_CrossFadeProgress = 0;
    }
    // The earlier fade ends here: left running, its end would show this newer picture and then
    // leave the new fade with nothing to fade into.
    m_FadeTween.Kill(false);
    if (duration <= 0) {
        FinishSwitch();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_FadeTween = Platform::Tweens::To([this] { return m_CrossFadeProgress; },
                                       [this](float value) {
                                           m_CrossFadeProgress = value;
                                           ++m_Version;
                                       },
                                       1.0f, duration)
                      .SetEase(Platform::EaseType::Linear)
                      .SetId(completeToken)
                      .OnComplete([this, alive] {
                          if (!alive.expired())
                              FinishSwitch();
                      });
    if (const Platform::Object* owner = m_Owner.Get())
        m_FadeTween.SetTarget(*owner);
}

void SimpleCharacterController::Dispose()
{
    m_FadeTween.Kill(false);
    m_RenderTexture.reset();
}

}  // namespace Oskelt
