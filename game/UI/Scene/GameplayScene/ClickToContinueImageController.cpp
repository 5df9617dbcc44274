/*
 * Switches the click marker on with an endless blink, or off.
 */
#include "game/UI/Scene/GameplayScene/ClickToContinueImageController.h"

#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {
constexpr float c_BlinkTime = 0.7f;
}

void ClickToContinueImageController::Set(bool show)
{
    Platform::Image* image = m_Image.Get();
    if (image == nullptr)
        return;
    // Stops the earlier endless blink, which would otherwise go on changing the alpha beside the
    // new one.
    Platform::Tweens::KillTarget(*image);
    image->SetEnabled(show);
    if (!show)
        return;
    image->SetColor({1, 1, 1, 0});
    Platform::UiTweens::Fade(*image, 1, c_BlinkTime).SetLoops(-1, Platform::LoopType::Yoyo);
}

}  // namespace Oskelt
