#pragma once
// The application-event bridge: turns the platform's application callbacks into three static
// events that static services hang their work on. Save is raised when the application is paused
// and when it quits (first), ApplicationQuitEvent when it quits (after Save), UpdateEvent once per
// frame. Exactly one bridge must live for the whole run, on an object kept across scene loads;
// the events are static, so subscribers need no reference to it.
//
// Every handler runs on its own: one that throws is logged and the others still run, so one
// failing writer never keeps the others from saving.

#include "platform/Core/Component.h"
#include "platform/Core/Event.h"

namespace Platform {
class Application;
}

namespace Oskelt {

class AppEventFunctionCallback : public Platform::Component {
public:
    /// Raised when the application is paused, and first when it quits: write what must persist.
    static Platform::Event<> Save;
    /// Raised once when the application quits, after Save.
    static Platform::Event<> ApplicationQuitEvent;
    /// Raised once per frame by the bridge.
    static Platform::Event<> UpdateEvent;

    /// The platform's pause notification: true raises Save; the return from a pause raises nothing.
    void OnApplicationPause(bool paused);
    /// The platform's quit notification: raises Save and then ApplicationQuitEvent, once per run.
    void OnApplicationQuit();

    /// Clears the three events and the quit flag (tests).
    static void Reset();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ConnectToPlatform();
    void DisconnectFromPlatform();

    Platform::Application* m_Application = nullptr;  // the one subscribed to, while connected
    int m_PausedHandler = 0;
    int m_QuittingHandler = 0;
};

}  // namespace Oskelt
