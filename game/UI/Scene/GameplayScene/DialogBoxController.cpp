/*
 * Runs the story's text box. SetText appends text and starts a tween on Target; Update then turns
 * Target into a visible character count and a row of fading alphas, redrawing only when something
 * changed. Avatars either fade in directly or cross-fade through two texture slots of the box's
 * own material, with m_Texture recording the picture in the main slot. The tweens are tied to the
 * object they change, so that a later call can kill or complete them. Parts the scene did not
 * supply are skipped.
 */
#include "game/UI/Scene/GameplayScene/DialogBoxController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/Managers/Static/CustomFontManager.h"
#include "game/Settings/TextSettings.h"
#include "game/UI/Scene/GameplayScene/ClickToContinueImageController.h"
#include "game/UI/Scene/GameplayScene/TextFadeInHelper.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"
#include "platform/Render/Texture.h"
#include "platform/Strings/Utf16.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

constexpr float c_NameFadeTime = 0.2f;
constexpr float c_AvatarFadeTime = 0.2f;
constexpr float c_BackGroundFadeTime = 0.5f;
constexpr float c_ProgressFadeSpeed = 5.0f;
constexpr float c_ProgressBarWidth = 135.0f;
constexpr float c_ProgressBarHeight = 6.0f;
constexpr const char* c_AvatarShader = "Oskelt/Avatar";

// Without a runtime the step is 0, so the progress bar's alpha stays as it is.
float FrameDelta() { return Platform::Runtime::Exists() ? Platform::Runtime::Current().Clock().DeltaTime() : 0.0f; }

}  // namespace

void DialogBoxController::SetSceneData(SceneData data)
{
    m_BackGroundImage = data.BackGroundImage;
    m_ClickToContinueImage = data.ClickToContinueImage;
    m_RawImage = data.RawImage;
    m_WaitProgressCanvasGroup = data.WaitProgressCanvasGroup;
    m_WaitProgressBar = data.WaitProgressBar;
    m_WaitProgressText = data.WaitProgressText;
    // Each box needs its own material because the cut-out windows and the cross-fade progress are
    // stored on it. When it stays null, SetAvatar takes the direct path for every change.
    m_AvatarMaterial.reset();
    if (Platform::RawImage* avatar = m_RawImage.Get()) {
        try {
            if (auto shader = Platform::Shader::Find(c_AvatarShader))
                m_AvatarMaterial = std::make_shared<Platform::Material>(std::move(shader));
        } catch (const std::exception& error) {
            Platform::Log::Warning(std::string("The avatar material could not be made: ") + error.what());
        }
        if (!m_AvatarMaterial)
            Platform::Log::Warning(std::string("No shader ") + c_AvatarShader + "; avatars change without a cross-fade");
        avatar->SetMaterial(m_AvatarMaterial);
    }
}

void DialogBoxController::Awake()
{
    ApplyUserFont();
    m_FontHandler = CustomFontManager::OnFontChanged.Subscribe([life = Platform::Ref<DialogBoxController>(this)] {
        if (DialogBoxController* box = life.Get())
            box->ApplyUserFont();
    });
    m_HasFontHandler = true;
}

void DialogBoxController::OnDestroy()
{
    if (m_HasFontHandler)
        CustomFontManager::OnFontChanged.Unsubscribe(m_FontHandler);
    m_HasFontHandler = false;
}

void DialogBoxController::ApplyUserFont()
{
    if (!CustomFontManager::CustomFont)
        return;
    if (NameText)
        NameText->SetFont(CustomFontManager::CustomFont);
    if (ContentText)
        ContentText->SetFont(CustomFontManager::CustomFont);
    // A font change leaves Target as it was, so this flag is what makes UpdateReveal rebuild the
    // mesh.
    m_TextChanged = true;
}

void DialogBoxController::Update() { UpdateReveal(); }

void DialogBoxController::SetName(const Platform::NullableString& name)
{
    if (NameText)
        NameText->SetText(name.ValueOrEmpty());
    if (Platform::Image* plate = NameBackGroundImage.Get()) {
        Platform::Tweens::KillTarget(*plate);
        Platform::UiTweens::Fade(*plate, Platform::IsNullOrEmpty(name) ? 0.0f : 1.0f, c_NameFadeTime);
    }
}

void DialogBoxController::ClearText()
{
    // Typing of the next line starts from the current Target, so it has to go back to 0 with the
    // text.
    Target = 0;
    if (ContentText)
        ContentText->SetText("");
    m_TextChanged = true;
}

void DialogBoxController::SetText(const std::string& text, float time, int completeToken)
{
    Platform::Text* content = ContentText.Get();
    if (content == nullptr)
        return;
    // The new text joins what is already there, and Target goes on from its current value, so
    // characters already revealed are not typed again.
    const std::string whole = content->GetText() + text;
    content->SetText(whole);
    m_TextChanged = true;
    FadeInNum = TextSettings::Instance().FadeInTextCount.Value();
    // The fade window is added so that the last character also becomes opaque. With 20 characters
    // and a window of 5, Target ends at 25 and the window covers indices 20 to 24, all past the
    // text.
    const float end = static_cast<float>(Platform::Utf16Length(whole) + FadeInNum);
    Platform::Ref<DialogBoxController> self(this);
    Platform::Tweens::To([self] { return self ? self->Target : 0.0f; },
                         [self](float value) {
                             if (self)
                                 self->Target = value;
                         },
                         end, time)
        .SetEase(Platform::EaseType::Linear)
        .SetId(completeToken)
        .SetTarget(*this);
    // Applies the limit and the alphas to the longer text now instead of at the next Update.
    UpdateReveal();
}

void DialogBoxController::UpdateReveal()
{
    Platform::Text* content = ContentText.Get();
    if (content == nullptr)
        return;
    // Nothing moved since the last step: the mesh already shows this state.
    if (!m_TextChanged && Target == m_DrawnTarget && FadeInNum == m_DrawnFadeInNum)
        return;
    m_TextChanged = false;
    m_DrawnTarget = Target;
    m_DrawnFadeInNum = FadeInNum;

    const int visible = static_cast<int>(std::floor(Target));
    // Raised before the text gets the new limit, so a listener should use the number passed to it.
    if (visible != content->MaxVisibleCharacters())
        OnCharacterVisibleChange.Raise(visible);
    content->SetMaxVisibleCharacters(visible);
    // The character count and character data read below must belong to the current text.
    content->ForceMeshUpdate();
    // A window of 0 means no fade, and would divide by zero below.
    if (FadeInNum == 0 || Target <= 0)
        return;

    // The window ends at the newest visible character. Target 7.25 with a window of 5 gives 7
    // visible characters, start 2 and step 51, so indices 2 to 6 get alphas 255, 216, 165, 114 and
    // 63. The fraction of Target raises them smoothly until the window moves on by one.
    const int start = static_cast<int>(std::floor(Target - static_cast<float>(FadeInNum)));
    const int step = 255 / FadeInNum;
    const float f = Target - std::floor(Target);
    const int count = content->CharacterCount();
    const auto& characters = content->GetTextInfo().Characters;
    for (int i = 0; i < FadeInNum; ++i) {
        const int index = start + i;
        // Early in a line the window starts before the text: Target 2 with a window of 5 gives
        // start -3. At the end it runs past the last character.
        if (index < 0 || index >= content->MaxVisibleCharacters() || index >= count ||
            !characters[static_cast<std::size_t>(index)].IsVisible)
            continue;
        const float alpha = std::min(f * static_cast<float>(step) + static_cast<float>(255 - step * i), 255.0f);
        TextFadeInHelper::SetCharAlpha(*content, index, static_cast<std::uint8_t>(alpha));
    }
    // The alphas set in the loop are passed on once, after the last character.
    content->UpdateVertexColors();
}

void DialogBoxController::ClearAll()
{
    Target = 0;
    if (ContentText)
        ContentText->SetText("");
    m_TextChanged = true;
    SetName(nullptr);
    SetAvatar(nullptr, nullptr);
    SetClickToContinueImage(false);
}

void DialogBoxController::SetAvatar(std::shared_ptr<Platform::Texture> texture, const CharacterAvatarData* data)
{
    if (!m_RawImage)
        return;
    if (data == nullptr || texture == nullptr) {
        m_Texture.reset();
        HideAvatar();
        return;
    }
    // Setting the picture already shown starts no new fade, and its window stays as it is.
    if (texture == m_Texture)
        return;
    if (m_Texture == nullptr || m_AvatarMaterial == nullptr)
        ShowAvatarDirectly(texture, *data);
    else
        CrossFadeAvatar(texture, *data);
}

void DialogBoxController::SetAvatarWindow(int textureId, const Platform::Texture& texture, const CharacterAvatarData& data)
{
    if (!m_AvatarMaterial)
        return;
    // The cut-out is square in pixels. Scale 2 on a 512 x 1024 picture gives s 0.5 and aspect 0.5,
    // so the window is 0.5 wide and 0.25 high, which is 256 x 256 pixels. Scale must not be 0.
    const float s = 1.0f / data.Scale;
    const float aspect = texture.Height() > 0 ? static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()) : 1.0f;
    m_AvatarMaterial->SetTextureOffset(textureId, data.Pos);
    m_AvatarMaterial->SetTextureScale(textureId, {s, s * aspect});
}

void DialogBoxController::HideAvatar()
{
    Platform::RawImage& avatar = *m_RawImage;
    // Completing a fade-out already under way disables the image, and the check below then ends
    // the call.
    Platform::Tweens::CompleteTarget(avatar);
    if (!avatar.IsEnabled())
        return;
    Platform::Ref<Platform::RawImage> weak(&avatar);
    Platform::UiTweens::Fade(avatar, 0, c_AvatarFadeTime).OnComplete([weak] {
        if (weak)
            weak->SetEnabled(false);
    });
}

void DialogBoxController::ShowAvatarDirectly(const std::shared_ptr<Platform::Texture>& texture,
                                             const CharacterAvatarData& data)
{
    Platform::RawImage& avatar = *m_RawImage;
    m_Texture = texture;
    avatar.SetTexture(texture);
    SetAvatarWindow(ShaderKeywords::MainTextureShaderID, *texture, data);
    // A fade-out still running would disable the image when it completes, so it is killed before
    // the image is enabled.
    Platform::Tweens::KillTarget(avatar);
    if (m_AvatarMaterial)
        m_AvatarMaterial->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
    avatar.SetEnabled(true);
    Platform::UiTweens::Fade(avatar, 1, c_AvatarFadeTime);
}

void DialogBoxController::CrossFadeAvatar(const std::shared_ptr<Platform::Texture>& texture,
                                          const CharacterAvatarData& data)
{
    Platform::RawImage& avatar = *m_RawImage;
    std::shared_ptr<Platform::Material> material = m_AvatarMaterial;
    // The new picture goes into the second slot while the main slot keeps the old one, so both are
    // at hand during the fade.
    material->SetTexture(ShaderKeywords::CrossFadeTextureShaderID, texture);
    SetAvatarWindow(ShaderKeywords::CrossFadeTextureShaderID, *texture, data);
    // Killing the running cross-fade drops its swap: the next change compares against the
    // picture shown before it.
    Platform::Tweens::KillTarget(avatar);
    // The kill above may have stopped a fade-out halfway, so the image is brought back to full
    // alpha as well.
    avatar.SetEnabled(true);
    Platform::UiTweens::Fade(avatar, 1, c_AvatarFadeTime);
    // `data` is only a reference, while the completion handler runs after this call has returned,
    // so it needs a copy.
    const CharacterAvatarData window = data;
    Platform::Ref<DialogBoxController> self(this);
    material->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
    Platform::Tweens::To([material] { return material->GetFloat(ShaderKeywords::CrossFadeProgressShaderID); },
                         [material](float value) { material->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, value); },
                         1.0f, c_AvatarFadeTime)
        .SetEase(Platform::EaseType::Linear)
        .SetTarget(avatar)
        .OnComplete([self, texture, window] {
            DialogBoxController* box = self.Get();
            if (box == nullptr || !box->m_RawImage)
                return;
            // The progress reset and the move to the main slot belong together: at progress 0 the
            // main slot is what shows, and it must hold the new picture by then.
            box->m_AvatarMaterial->SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
            box->m_Texture = texture;
            box->m_RawImage->SetTexture(texture);
            box->SetAvatarWindow(ShaderKeywords::MainTextureShaderID, *texture, window);
        });
}

void DialogBoxController::Show()
{
    if (m_BackGroundImage)
        Platform::UiTweens::Fade(*m_BackGroundImage, 1, c_BackGroundFadeTime);
}

void DialogBoxController::Hide()
{
    if (m_BackGroundImage)
        Platform::UiTweens::Fade(*m_BackGroundImage, 0, c_BackGroundFadeTime);
}

void DialogBoxController::UpdateWaitProgress(const std::string& name, float progress)
{
    // Meant to be called once per frame while waiting. At 60 frames per second each call adds
    // about 0.083, so the bar is fully visible after about 12 calls; UpdateProgressAlpha takes it
    // away at the same rate.
    if (Platform::CanvasGroup* group = m_WaitProgressCanvasGroup.Get())
        group->SetAlpha(group->Alpha() + c_ProgressFadeSpeed * FrameDelta());
    if (m_WaitProgressText)
        m_WaitProgressText->SetText(name);
    // The bar grows by its width: progress 0.5 gives 67.5 of 135.
    if (m_WaitProgressBar)
        m_WaitProgressBar->SetSizeDelta({progress * c_ProgressBarWidth, c_ProgressBarHeight});
}

void DialogBoxController::UpdateProgressAlpha()
{
    if (Platform::CanvasGroup* group = m_WaitProgressCanvasGroup.Get())
        group->SetAlpha(group->Alpha() - c_ProgressFadeSpeed * FrameDelta());
}

void DialogBoxController::SetClickToContinueImage(bool show)
{
    ClickToContinueImageController* marker = m_ClickToContinueImage.Get();
    if (marker == nullptr)
        return;
    marker->Set(show);
    // The position is read only when the marker is shown; it does not follow later text changes by
    // itself.
    if (show && marker->TransformCache)
        marker->TransformCache->SetAnchoredPosition(GetContentEndPos());
}

glm::vec2 DialogBoxController::GetContentEndPos()
{
    Platform::Text* content = ContentText.Get();
    if (content == nullptr)
        return {0, 0};
    const auto& lines = content->GetTextInfo().Lines;
    // Text without a laid-out line gives the bare origin, without the offsets.
    if (lines.empty())
        return {0, 0};
    const auto& last = lines.back();
    return {last.ExtentsMax.x + OffsetX, last.Descender + OffsetY};
}

}  // namespace Oskelt
