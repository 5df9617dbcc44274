/*
 * Each direction runs its hook first and then the fade, killing any tween left on the canvas
 * group, so an opening and a closing fade don't pull the alpha against each other.
 */
#include "game/UI/Common/MenuPageBase.h"

#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

void MenuPageBase::OpenPage()
{
    OnPageOpen();
    if (m_PageCanvasGroup)
        Platform::Tweens::KillTarget(*m_PageCanvasGroup);
    if (m_PageObject)
        m_PageObject->SetActive(true);
    if (m_PageCanvasGroup) {
        m_PageCanvasGroup->SetBlocksRaycasts(true);
        Platform::UiTweens::Fade(*m_PageCanvasGroup, 1, c_FadeDuration);
    }
}

void MenuPageBase::ClosePage()
{
    OnPageClose();
    // With nothing to fade, the root goes inactive at once.
    if (!m_PageCanvasGroup) {
        if (m_PageObject)
            m_PageObject->SetActive(false);
        return;
    }
    Platform::Tweens::KillTarget(*m_PageCanvasGroup);
    // A page fading out takes no more clicks: they belong to the page fading in.
    m_PageCanvasGroup->SetBlocksRaycasts(false);
    // The completion holds the root rather than the page and tests it, since the object may be
    // gone 0.35 seconds later.
    Platform::Ref<Platform::GameObject> page = m_PageObject;
    Platform::UiTweens::Fade(*m_PageCanvasGroup, 0, c_FadeDuration).OnComplete([page] {
        if (page)
            page->SetActive(false);
    });
}

}  // namespace Oskelt
