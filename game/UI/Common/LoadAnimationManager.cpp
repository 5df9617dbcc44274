/*
 * Covers and uncovers the screen by fading one image's alpha to 1 or 0. Both directions share a
 * single tween id, so each call can stop the fade before it, whichever way that ran.
 */
#include "game/UI/Common/LoadAnimationManager.h"

#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

LoadAnimationManager::LoadAnimationManager() : m_CompleteToken(IntCompleteToken::GetToken()) {}

void LoadAnimationManager::OpenColor(float duration, std::function<void()> callBack)
{
    // Without this, an earlier CloseColor could still finish and switch the curtain off while it
    // is opening.
    Platform::Tweens::Kill(m_CompleteToken);
    Platform::Image* image = ColorImage.Get();
    if (ColorObject)
        ColorObject->SetActive(true);
    // The callback runs even with nothing to fade, so that whatever waits for it goes on.
    if (image == nullptr) {
        if (callBack)
            callBack();
        return;
    }
    image->SetRaycastTarget(true);
    if (duration > 0) {
        Platform::UiTweens::Fade(*image, 1, duration).SetId(m_CompleteToken).OnComplete([callBack = std::move(callBack)] {
            if (callBack)
                callBack();
        });
        return;
    }
    image->SetAlpha(1);
    if (callBack)
        callBack();
}

void LoadAnimationManager::CloseColor(float duration)
{
    Platform::Tweens::Kill(m_CompleteToken);
    Platform::Image* image = ColorImage.Get();
    if (image != nullptr)
        image->SetRaycastTarget(false);
    if (duration > 0 && image != nullptr) {
        // The completion holds a Ref to the object instead of this, and checks it again, since the
        // object may be gone when the fade ends.
        Platform::Ref<Platform::GameObject> curtain = ColorObject;
        Platform::UiTweens::Fade(*image, 0, duration).SetId(m_CompleteToken).OnComplete([curtain] {
            if (curtain)
                curtain->SetActive(false);
        });
        return;
    }
    if (ColorObject)
        ColorObject->SetActive(false);
}

void LoadAnimationManager::SetColor(Platform::Color color)
{
    if (ColorImage)
        ColorImage->SetColor(color);
}

}  // namespace Oskelt
