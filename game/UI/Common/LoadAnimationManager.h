#pragma once
// The colour curtain: a full-screen coloured image that fades in to cover the screen (and stop
// the pointer) before a scene change and fades out over the next scene. It lives on the object
// kept across scene loads. A new OpenColor or CloseColor always takes over from the fade that
// is running. Fades run on scaled time. Main thread only.

#include <functional>

#include "game/Utils/ComponentSingleton.h"
#include "platform/Core/Color.h"
#include "platform/Core/Object.h"

namespace Platform {
class GameObject;
class Image;
}  // namespace Platform

namespace Oskelt {

class LoadAnimationManager : public ComponentSingleton<LoadAnimationManager> {
public:
    LoadAnimationManager();

    /// The full-screen curtain image (scene data); its colour, alpha included, is the curtain.
    Platform::Ref<Platform::Image> ColorImage;
    /// The curtain object, active only while the curtain shows or fades (scene data).
    Platform::Ref<Platform::GameObject> ColorObject;

    /// Covers the screen over `duration` seconds (at once for 0 or less), then runs `callBack`.
    void OpenColor(float duration, std::function<void()> callBack = {});
    /// Uncovers the screen over `duration` seconds (at once for 0 or less); input passes at once.
    void CloseColor(float duration);
    /// Sets the curtain's whole colour, alpha included.
    void SetColor(Platform::Color color);

    /// The id of every curtain tween.
    int CompleteToken() const { return m_CompleteToken; }

private:
    int m_CompleteToken;
};

}  // namespace Oskelt
