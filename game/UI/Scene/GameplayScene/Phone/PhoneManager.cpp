/*
 * Fades the phone panel in and out and runs a one-time callback from its close button. Both fades
 * share m_TweenID, so starting one first stops the other. A session goes OpenPanel,
 * ShowCloseButton, then ClosePanel; the button itself does not close the panel, it only runs the
 * callback.
 */
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"

#include "game/Utils/ButtonEx.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

PhoneManager::PhoneManager() : m_TweenID(IntCompleteToken::GetToken()) {}

void PhoneManager::SetSceneData(Platform::GameObject* panelObject, Platform::CanvasGroup* panelCanvasGroup,
                                ButtonEx* closeButton)
{
    m_PanelObject = panelObject;
    m_PanelCanvasGroup = panelCanvasGroup;
    m_CloseButton = closeButton;
}

void PhoneManager::OnAwake()
{
    if (!m_CloseButton)
        return;
    const Platform::Ref<PhoneManager> self(this);
    m_CloseButton->OnClick.Subscribe([self] {
        if (self)
            self->OnCloseButton();
    });
}

void PhoneManager::OpenPanel()
{
    if (m_CloseButton)
        m_CloseButton->GetGameObject().SetActive(false);
    m_CallBack = nullptr;
    // A closing fade may still be running; left alone, its completion would switch off the panel
    // that is being opened.
    Platform::Tweens::Kill(m_TweenID);
    if (m_PanelObject)
        m_PanelObject->SetActive(true);
    if (m_PanelCanvasGroup)
        Platform::UiTweens::Fade(*m_PanelCanvasGroup, 1, c_FadeTime).SetId(m_TweenID);
}

void PhoneManager::ShowCloseButton(std::function<void()> callback)
{
    m_CallBack = std::move(callback);
    if (m_CloseButton)
        m_CloseButton->GetGameObject().SetActive(true);
}

void PhoneManager::OnCloseButton()
{
    // The callback is moved out and the member cleared before the call, so a callback that sets a
    // new one through ShowCloseButton does not have it wiped afterwards. A second press finds
    // nothing to run.
    std::function<void()> callback = std::move(m_CallBack);
    m_CallBack = nullptr;
    if (callback)
        callback();
}

void PhoneManager::ClosePanel()
{
    Platform::Tweens::Kill(m_TweenID);
    // With nothing to fade, the panel is switched off at once.
    if (!m_PanelCanvasGroup) {
        if (m_PanelObject)
            m_PanelObject->SetActive(false);
        return;
    }
    // The panel stays active until the 0.5 fade ends, and the completion checks that it still
    // exists by then.
    const Platform::Ref<Platform::GameObject> panel = m_PanelObject;
    Platform::UiTweens::Fade(*m_PanelCanvasGroup, 0, c_FadeTime).SetId(m_TweenID).OnComplete([panel] {
        if (panel)
            panel->SetActive(false);
    });
}

}  // namespace Oskelt
