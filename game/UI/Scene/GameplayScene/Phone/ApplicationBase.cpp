/*
 * Opens and closes a phone app by running its hook first and then fading its canvas group. Neither
 * method checks the current state, so a repeated call runs the hook again.
 */
#include "game/UI/Scene/GameplayScene/Phone/ApplicationBase.h"

#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

void ApplicationBase::SetSceneData(Platform::GameObject* object, Platform::CanvasGroup* canvasGroup)
{
    m_Object = object;
    m_CanvasGroup = canvasGroup;
}

void ApplicationBase::Open()
{
    OnApplicationOpen();
    // Must precede the activation: a closing fade left running would deactivate the app when it
    // completes.
    if (m_CanvasGroup)
        Platform::Tweens::KillTarget(*m_CanvasGroup);
    if (m_Object)
        m_Object->SetActive(true);
    if (m_CanvasGroup)
        Platform::UiTweens::Fade(*m_CanvasGroup, 1, c_FadeTime);
}

void ApplicationBase::Close()
{
    OnApplicationClose();
    PanelWidgets::FadeOutThenHide(m_CanvasGroup.Get(), m_Object.Get(), c_FadeTime);
}

}  // namespace Oskelt
