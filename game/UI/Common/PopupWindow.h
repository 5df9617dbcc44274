#pragma once
// One open message box: its text, one button or two, over a blurred copy of the screen taken at
// the end of the frame it opened in. It fades in and out over 0.3 seconds of unscaled time, so
// it works while the story is paused, and ends itself after its fade-out. Once it starts closing
// it takes no more clicks, so a callback never runs twice; a box destroyed before it closed
// takes its cancel entry with it.

#include <functional>
#include <memory>

#include "game/UI/Common/PopupWindowData.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Core/Routine.h"

namespace Platform {
class Button;
class CanvasGroup;
class RawImage;
class RenderTexture;
class Text;
}  // namespace Platform

namespace Oskelt {

class PopupWindow : public Platform::Component {
public:
    /// Seconds of each fade.
    static constexpr float c_FadeDuration = 0.3f;

    /// The parts of the box (set by its template before it wakes).
    Platform::Ref<Platform::Button> m_OneButton, m_LeftButton, m_RightButton;
    Platform::Ref<Platform::Text> m_OneButtonText, m_LeftButtonText, m_RightButtonText;
    Platform::Ref<Platform::Text> m_Content;
    Platform::Ref<Platform::RawImage> m_BlurImage;
    Platform::Ref<Platform::CanvasGroup> m_CanvasGroup;

    /// Shows `popupWindowData`: texts, buttons, the fade-in and, when it may close with the
    /// cancel input, a one-time cancel entry with the message as its id.
    void Init(PopupWindowData popupWindowData);

    /// The single button's click.
    void OnOneButtonClick();
    /// The left button's click.
    void OnLeftButtonClick();
    /// The right button's click.
    void OnRightButtonClick();

    /// The data the box was opened with.
    const PopupWindowData& Data() const { return m_PopupWindowData; }
    /// True once the box has started to close.
    bool IsClosing() const { return m_IsClosing; }
    /// The blurred backdrop (none until the end of the opening frame).
    const std::shared_ptr<Platform::RenderTexture>& BlurTexture() const { return m_BlurRT; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RunThenClose(const std::function<void()>& callback);
    void Close();
    void ReleaseBlur();
    Platform::Routine GetScreenShotAndBlur();
    void CaptureBackdrop();

    std::function<void()> m_OneButtonCallback, m_LeftButtonCallback, m_RightButtonCallback;
    PopupWindowData m_PopupWindowData;
    std::shared_ptr<Platform::RenderTexture> m_BlurRT;
    bool m_HasCancelEntry = false;
    bool m_IsClosing = false;
};

}  // namespace Oskelt
