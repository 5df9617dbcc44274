#pragma once
// Plugs the UI into the frame: in the UiEvents phase (before component updates) it lays out
// the canvases and turns the frame's input into UI events; in the UiRender phase (after the
// stage is drawn) it lays them out again and draws them over the screen. One per runtime.

#include "platform/Core/Runtime.h"
#include "platform/UI/EventSystem.h"
#include "platform/UI/UiDrawList.h"
#include "platform/UI/UiRenderer.h"

namespace Platform {

class UISystem {
public:
    /// Adds the phase work to `runtime`, which must outlive it, and makes this the current UI.
    explicit UISystem(Runtime& runtime);
    /// Removes the phase work.
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The current UI; throws when there is none.
    static UISystem& Current();
    /// True while a UI exists.
    static bool Exists();

    /// The event system.
    EventSystem& Events() { return m_Events; }
    /// The renderer.
    UiRenderer& Renderer() { return m_Renderer; }
    /// The frame's graphics as last laid out.
    const UiDrawList& DrawList() const { return m_List; }

    /// Lays out and handles the frame's input (the UiEvents phase).
    void ProcessEvents();
    /// Lays out and draws (the UiRender phase).
    void Render();

private:
    void Layout();

    Runtime& m_Runtime;
    EventSystem m_Events;
    UiDrawList m_List;
    UiRenderer m_Renderer;
    Runtime::PhaseHandlerId m_EventsHandler;
    Runtime::PhaseHandlerId m_RenderHandler;
    UISystem* m_Previous;
};

}  // namespace Platform
