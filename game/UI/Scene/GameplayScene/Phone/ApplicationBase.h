#pragma once
// The base of an app on the phone: it fades in when opened and out when closed, with a hook for
// each that an app fills in.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
}  // namespace Platform

namespace Oskelt {

class ApplicationBase : public Platform::Component {
public:
    /// Time of the fades.
    static constexpr float c_FadeTime = 0.5f;

    /// Hands the app its root and the canvas group it fades by.
    void SetSceneData(Platform::GameObject* object, Platform::CanvasGroup* canvasGroup);
    /// Runs OnApplicationOpen, shows the app and fades it in.
    void Open();
    /// Runs OnApplicationClose, fades the app out and then hides it.
    void Close();

protected:
    /// The app is opening.
    virtual void OnApplicationOpen() {}
    /// The app is closing.
    virtual void OnApplicationClose() {}

    Platform::Ref<Platform::CanvasGroup> m_CanvasGroup;
    Platform::Ref<Platform::GameObject> m_Object;
};

}  // namespace Oskelt
