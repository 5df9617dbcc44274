#pragma once
// The pose renderer of a simple character: one picture per pose, cross-faded into the pose
// texture, which is kept at the stage's reduced-copy scale (0.6 of the character's size) as its
// pictures are. The texture's storage is made on first use, not when the character is built.

#include <cstdint>
#include <memory>

#include "game/VNCore/Render/Character/ICharacterController.h"
#include "platform/Core/Object.h"
#include "platform/Tween/Tween.h"

namespace Platform {
class Texture;
}

namespace Oskelt {

struct CharacterData;

class SimpleCharacterController : public ICharacterController {
public:
    /// A renderer for `characterData`; `owner` is the object whose end also ends the pose fades.
    SimpleCharacterController(std::shared_ptr<CharacterData> characterData, const Platform::Object* owner = nullptr);
    ~SimpleCharacterController() override;

    /// Renders the mix of the current and the next pose picture when it changed, and returns it.
    /// Handed out once, the texture is kept and drawn from then on (the stage draws from it too).
    std::shared_ptr<Platform::RenderTexture> GetTexture() override;
    glm::ivec2 GetSize() const override;
    /// Looks the pose up (Platform::KeyNotFoundError for one the character lacks) and shows its
    /// picture: at once for the first pose or a duration of 0 or less, else a linear fade. A
    /// missing picture logs "找不到立绘: <ID>/<FileName>" and keeps the pose. A fade started while
    /// one runs warns "疑似简单角色立绘切换异步冲突" and fades the newest picture in from the
    /// current one; the earlier fade is stopped, so it can never take the picture away.
    void SetPose(const std::string& poseName, float duration, int completeToken) override;
    std::uint64_t TextureVersion() override { return m_Version; }
    /// Between fades the current pose picture itself, so the pose texture is drawn (and its
    /// memory taken) only during a fade or once someone has asked for it.
    std::shared_ptr<Platform::Texture> GetDrawSource() override;
    /// Releases the pose texture.
    void Dispose() override;

    /// The picture shown, the one fading in, and the fade's share of it (tests).
    const std::shared_ptr<Platform::Texture>& CurrentTexture() const { return m_CurrentTexture; }
    const std::shared_ptr<Platform::Texture>& NextTexture() const { return m_NextTexture; }
    float CrossFadeProgress() const { return m_CrossFadeProgress; }

private:
    std::shared_ptr<Platform::RenderTexture> DrawnTexture();
    void FinishSwitch();

    std::shared_ptr<Platform::RenderTexture> m_RenderTexture;
    std::shared_ptr<CharacterData> m_CharacterData;
    std::shared_ptr<Platform::Texture> m_CurrentTexture;
    std::shared_ptr<Platform::Texture> m_NextTexture;
    float m_CrossFadeProgress = 0;
    Platform::Ref<Platform::Object> m_Owner;
    Platform::Tween m_FadeTween;
    std::shared_ptr<bool> m_Alive;
    std::uint64_t m_Version = 1;
    std::uint64_t m_RenderedVersion = 0;
    bool m_TextureHandedOut = false;  // GetTexture was called: someone else shows the texture
};

}  // namespace Oskelt
