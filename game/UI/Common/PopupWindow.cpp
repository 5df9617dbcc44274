/*
 * Takes one message box from waking to its own destruction. Awake hides it, wires the buttons and
 * starts the routine that copies the screen and then fades the box in; Init supplies the texts and
 * callbacks and may register a cancel entry. A click or the cancel input runs its callback and
 * then Close, which fades out and destroys the object. m_IsClosing makes closing a one-way step,
 * and m_HasCancelEntry tells OnDestroy whether an entry is still to be removed.
 */
#include "game/UI/Common/PopupWindow.h"

#include "game/Managers/Static/CancelStack.h"
#include "game/Plugins/Kalm/KalmCore.h"
#include "game/Utils/ScreenCaptureHelper.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/Screen.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

// A null text becomes an empty one, so callers may leave labels unset. Registering and
// unregistering the cancel entry both go through here, which keeps their ids equal.
std::string TextOf(const Platform::NullableString& text)
{
    return text.ValueOrEmpty();
}

}  // namespace

void PopupWindow::Awake()
{
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
    // The handlers test this reference, so a click that arrives after the box is gone does
    // nothing.
    Platform::Ref<PopupWindow> self(this);
    if (m_OneButton)
        m_OneButton->OnClick.Subscribe([self] { if (self) self->OnOneButtonClick(); });
    if (m_LeftButton)
        m_LeftButton->OnClick.Subscribe([self] { if (self) self->OnLeftButtonClick(); });
    if (m_RightButton)
        m_RightButton->OnClick.Subscribe([self] { if (self) self->OnRightButtonClick(); });
    StartRoutine(GetScreenShotAndBlur());
}

void PopupWindow::Init(PopupWindowData popupWindowData)
{
    // Stored before use: the parameter is moved from here, so everything below reads the member.
    m_PopupWindowData = std::move(popupWindowData);
    const PopupWindowData& data = m_PopupWindowData;
    if (m_Content)
        m_Content->SetText(TextOf(data.Content));
    m_OneButtonCallback = data.OneButtonCallback;
    m_LeftButtonCallback = data.LeftButtonCallback;
    m_RightButtonCallback = data.RightButtonCallback;
    if (m_OneButtonText)
        m_OneButtonText->SetText(TextOf(data.OneButtonText));
    if (m_LeftButtonText)
        m_LeftButtonText->SetText(TextOf(data.LeftButtonText));
    if (m_RightButtonText)
        m_RightButtonText->SetText(TextOf(data.RightButtonText));
    if (m_LeftButton)
        m_LeftButton->GetGameObject().SetActive(data.IsTwoButton);
    if (m_RightButton)
        m_RightButton->GetGameObject().SetActive(data.IsTwoButton);
    if (m_OneButton)
        m_OneButton->GetGameObject().SetActive(!data.IsTwoButton);
    if (data.CanCloseWithCancel) {
        Platform::Ref<PopupWindow> self(this);
        CancelStack::Register(
            [self] {
                if (!self || self->m_IsClosing)
                    return;
                if (self->m_PopupWindowData.OnCancelAction)
                    self->m_PopupWindowData.OnCancelAction();
                // Tested again because the action may have destroyed the box, for instance by
                // leaving its scene.
                if (self)
                    self->Close();
            },
            TextOf(data.Content), true);
        m_HasCancelEntry = true;
    }
}

void PopupWindow::OnOneButtonClick()
{
    RunThenClose(m_OneButtonCallback);
}

void PopupWindow::OnLeftButtonClick()
{
    RunThenClose(m_LeftButtonCallback);
}

void PopupWindow::OnRightButtonClick()
{
    RunThenClose(m_RightButtonCallback);
}

void PopupWindow::RunThenClose(const std::function<void()>& callback)
{
    // A box that is fading out has answered already: a second click must not save or load twice.
    if (m_IsClosing)
        return;
    // The callback may destroy this box, so no member is touched afterwards until the reference
    // has been tested.
    Platform::Ref<PopupWindow> self(this);
    if (callback)
        callback();  // a failure leaves the box open with its cancel entry
    if (self)
        Close();
}

void PopupWindow::Close()
{
    if (m_IsClosing)
        return;
    // Set before the fade starts, so that a click or cancel during the fade returns early.
    m_IsClosing = true;
    CancelStack::Unregister(TextOf(m_PopupWindowData.Content));
    m_HasCancelEntry = false;
    Platform::Ref<PopupWindow> self(this);
    // Runs when the fade ends, or at once without a canvas group. The scene may have destroyed the
    // box in the meantime, hence the test.
    auto finish = [self] {
        if (!self)
            return;
        self->ReleaseBlur();
        Platform::Object::Destroy(&self->GetGameObject());
    };
    if (m_CanvasGroup)
        Platform::UiTweens::Fade(*m_CanvasGroup, 0, c_FadeDuration).SetIgnoreTimeScale().OnComplete(finish);
    else
        finish();
}

void PopupWindow::OnDestroy()
{
    // Destroyed without closing (its scene ended): its cancel entry must not outlive it.
    if (m_HasCancelEntry)
        CancelStack::Unregister(TextOf(m_PopupWindowData.Content));
    m_HasCancelEntry = false;
    ReleaseBlur();
}

void PopupWindow::ReleaseBlur()
{
    // The image lets go of the texture first, so it doesn't go on drawing one that has been handed
    // back.
    if (m_BlurImage)
        m_BlurImage->SetTexture(nullptr);
    Platform::RenderTexture::ReleaseTemporary(m_BlurRT);
    m_BlurRT.reset();
}

Platform::Routine PopupWindow::GetScreenShotAndBlur()
{
    co_await Platform::EndOfFrame();
    CaptureBackdrop();
    // The fade-in starts once the copy is taken, so that the copy shows the screen without the box.
    if (m_CanvasGroup && !m_IsClosing)
        Platform::UiTweens::Fade(*m_CanvasGroup, 1, c_FadeDuration).SetIgnoreTimeScale();
}

void PopupWindow::CaptureBackdrop()
{
    // A screen without area gives no copy; the box then still fades in, only without a backdrop.
    const glm::ivec2 size = Platform::Screen::Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    m_BlurRT = Platform::RenderTexture::GetTemporary(size.x, size.y);
    ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(m_BlurRT);
    KalmCore::Blur(m_BlurRT);
    if (m_BlurImage)
        m_BlurImage->SetTexture(m_BlurRT);
}

}  // namespace Oskelt
