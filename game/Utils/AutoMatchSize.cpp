/*
 * Chooses the scaler's match value from the current screen size, again on each update, so a
 * resized window is followed.
 */
#include "game/Utils/AutoMatchSize.h"

#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Screen.h"

namespace Oskelt {

void AutoMatchSize::Awake()
{
    _scaler = GetGameObject().GetComponent<Platform::CanvasScaler>();
    Match();
}

void AutoMatchSize::Update()
{
    Match();
}

void AutoMatchSize::Match()
{
    Platform::CanvasScaler* scaler = _scaler.Get();
    if (!scaler)
        return;
    const glm::vec2 screen(Platform::Screen::Size());
    // A zero height counts as not wide and avoids the division. 2340x1080 gives about 2.17 and
    // takes `max`.
    const bool wide = screen.y > 0 && screen.x / screen.y > 1.7777778f;
    scaler->MatchWidthOrHeight = wide ? max : min;
}

}  // namespace Oskelt
