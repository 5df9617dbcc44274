#pragma once
// The in-story phone panel: it fades in and out over the stage, and its close button, shown when
// the script asks for it, ends the phone scene. The button acts on its first press only: a late
// press during the closing fade must not release a later halt of the story.

#include <functional>

#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class PhoneManager : public ComponentSingleton<PhoneManager>, public IPhoneManager {
public:
    /// Time of the panel's fades.
    static constexpr float c_FadeTime = 0.5f;

    PhoneManager();

    /// Hands the panel its parts; call before it wakes.
    void SetSceneData(Platform::GameObject* panelObject, Platform::CanvasGroup* panelCanvasGroup, ButtonEx* closeButton);

    void OpenPanel() override;
    void ShowCloseButton(std::function<void()> callback) override;
    void ClosePanel() override;
    /// A press of the close button: runs the callback set last, once.
    void OnCloseButton();

    /// The close button.
    ButtonEx* CloseButton() const { return m_CloseButton.Get(); }
    /// What the close button runs next (empty once it ran).
    const std::function<void()>& CallBack() const { return m_CallBack; }

protected:
    void OnAwake() override;

private:
    Platform::Ref<Platform::GameObject> m_PanelObject;
    Platform::Ref<Platform::CanvasGroup> m_PanelCanvasGroup;
    Platform::Ref<ButtonEx> m_CloseButton;
    std::function<void()> m_CallBack;
    const int m_TweenID;
};

}  // namespace Oskelt
