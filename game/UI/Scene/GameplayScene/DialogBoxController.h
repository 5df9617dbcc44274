#pragma once
// The story's text box: a name plate, the line's text revealed character by character with a
// trailing fade window, the speaker's avatar cut from the figure's picture with a cross-fade
// between speakers, the wait-progress bar and the blinking click marker after the last character.
// The gameplay scene has three (the normal box, the overlay's, the quiz help's); they differ only
// in their scene data.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/SharedData/Character/CharacterAvatarData.h"
#include "platform/Core/Component.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class Image;
class Material;
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace Platform

namespace Oskelt {

class ClickToContinueImageController;

class DialogBoxController : public Platform::Component, public IDialogBoxController {
public:
    /// What the scene gives the box; any part may be missing (the quiz box has no avatar).
    struct SceneData {
        Platform::Ref<Platform::Image> BackGroundImage;
        Platform::Ref<ClickToContinueImageController> ClickToContinueImage;
        Platform::Ref<Platform::RawImage> RawImage;
        Platform::Ref<Platform::CanvasGroup> WaitProgressCanvasGroup;
        Platform::Ref<Platform::RectTransform> WaitProgressBar;
        Platform::Ref<Platform::Text> WaitProgressText;
    };

    /// Offset of the click marker from the end of the text's last line.
    float OffsetX = 0;
    float OffsetY = 0;
    /// The speaker's name.
    Platform::Ref<Platform::Text> NameText;
    /// The name plate's backdrop.
    Platform::Ref<Platform::Image> NameBackGroundImage;
    /// The line's text.
    Platform::Ref<Platform::Text> ContentText;
    /// How far typing has gone, in characters, plus the fade window.
    float Target = 0;
    /// Width of the trailing fade window in characters (from the settings at each SetText).
    int FadeInNum = 0;
    /// Raised with the new number of visible characters whenever it changes.
    Platform::Event<int> OnCharacterVisibleChange;

    /// Hands the box its parts; the avatar gets a material of its own.
    void SetSceneData(SceneData data);

    void SetName(const Platform::NullableString& name) override;
    void SetAvatar(std::shared_ptr<Platform::Texture> texture, const CharacterAvatarData* data) override;
    void ClearText() override;
    void SetText(const std::string& text, float time, int completeToken) override;
    void ClearAll() override;
    void Show() override;
    void Hide() override;
    void UpdateWaitProgress(const std::string& name, float progress) override;
    void UpdateProgressAlpha() override;
    void SetClickToContinueImage(bool show) override;

    /// Where the marker goes: after the last laid-out line's end, (0, 0) without a line.
    glm::vec2 GetContentEndPos();
    /// One reveal step: visible limit from Target, then the fade window's alphas.
    void UpdateReveal();
    /// The avatar source now shown (null when none).
    const std::shared_ptr<Platform::Texture>& ShownAvatarTexture() const { return m_Texture; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyUserFont();
    void HideAvatar();
    void ShowAvatarDirectly(const std::shared_ptr<Platform::Texture>& texture, const CharacterAvatarData& data);
    void CrossFadeAvatar(const std::shared_ptr<Platform::Texture>& texture, const CharacterAvatarData& data);
    void SetAvatarWindow(int textureId, const Platform::Texture& texture, const CharacterAvatarData& data);

    Platform::Ref<Platform::Image> m_BackGroundImage;
    Platform::Ref<ClickToContinueImageController> m_ClickToContinueImage;
    std::shared_ptr<Platform::Texture> m_Texture;
    Platform::Ref<Platform::RawImage> m_RawImage;
    std::shared_ptr<Platform::Material> m_AvatarMaterial;
    Platform::Ref<Platform::CanvasGroup> m_WaitProgressCanvasGroup;
    Platform::Ref<Platform::RectTransform> m_WaitProgressBar;
    Platform::Ref<Platform::Text> m_WaitProgressText;
    Platform::Event<>::Id m_FontHandler{};
    bool m_HasFontHandler = false;
    // The reveal state drawn last; an unchanged step is skipped.
    float m_DrawnTarget = -1;
    int m_DrawnFadeInNum = -1;
    bool m_TextChanged = true;
};

}  // namespace Oskelt
