#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"

#include <utility>

#include "platform/App/Application.h"

namespace Oskelt {
namespace {

bool& HasQuit()
{
    static bool quit = false;
    return quit;
}

}  // namespace

Platform::Event<> AppEventFunctionCallback::Save;
Platform::Event<> AppEventFunctionCallback::ApplicationQuitEvent;
Platform::Event<> AppEventFunctionCallback::UpdateEvent;

void AppEventFunctionCallback::OnApplicationPause(bool paused)
{
    if (paused)
        Save.RaiseGuarded("Save handler failed");
}

void AppEventFunctionCallback::OnApplicationQuit()
{
    // The platform may report leaving more than once (a closed window, then a signal); the game
    // saves and says goodbye once.
    if (HasQuit())
        return;
    HasQuit() = true;
    Save.RaiseGuarded("Save handler failed");
    ApplicationQuitEvent.RaiseGuarded("Quit handler failed");
}

void AppEventFunctionCallback::Reset()
{
    Save.Clear();
    ApplicationQuitEvent.Clear();
    UpdateEvent.Clear();
    HasQuit() = false;
}

void AppEventFunctionCallback::Awake()
{
    ConnectToPlatform();
}

void AppEventFunctionCallback::Update()
{
    if (!UpdateEvent.Empty())
        UpdateEvent.RaiseGuarded("Update handler failed");
}

void AppEventFunctionCallback::OnDestroy()
{
    DisconnectFromPlatform();
}

// The whole hook-up to the platform's application callbacks lives in these two functions.
void AppEventFunctionCallback::ConnectToPlatform()
{
    if (m_Application || !Platform::Application::Exists())
        return;
    m_Application = &Platform::Application::Current();
    m_PausedHandler = m_Application->Paused.Subscribe([this](bool paused) { OnApplicationPause(paused); });
    m_QuittingHandler = m_Application->Quitting.Subscribe([this] { OnApplicationQuit(); });
}

void AppEventFunctionCallback::DisconnectFromPlatform()
{
    Platform::Application* application = std::exchange(m_Application, nullptr);
    // Only the application still running is touched; one that already ended took its events along.
    if (!application || !Platform::Application::Exists() || &Platform::Application::Current() != application)
        return;
    application->Paused.Unsubscribe(m_PausedHandler);
    application->Quitting.Unsubscribe(m_QuittingHandler);
}

}  // namespace Oskelt
