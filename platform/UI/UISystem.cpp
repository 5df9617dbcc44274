/*
 * Runs layout, input handling and drawing for the UI from two frame phases, and keeps a pointer to
 * the current instance.
 */
#include "platform/UI/UISystem.h"

#include <stdexcept>

#include "platform/Input/Input.h"
#include "platform/UI/Screen.h"
#include "platform/UI/Selectable.h"

namespace Platform {
namespace {

UISystem* g_Current = nullptr;

}  // namespace

UISystem::UISystem(Runtime& runtime) : m_Runtime(runtime), m_Previous(g_Current)
{
    m_EventsHandler = runtime.AddPhaseHandler(FramePhase::UiEvents, [this] { ProcessEvents(); });
    m_RenderHandler = runtime.AddPhaseHandler(FramePhase::UiRender, [this] { Render(); });
    // The instance that was current before is kept in m_Previous, and the destructor puts it back
    // if this one is still current.
    g_Current = this;
}

UISystem::~UISystem()
{
    m_Runtime.RemovePhaseHandler(m_EventsHandler);
    m_Runtime.RemovePhaseHandler(m_RenderHandler);
    if (g_Current == this)
        g_Current = m_Previous;
}

UISystem& UISystem::Current()
{
    if (!g_Current)
        throw std::logic_error("The UI is not running");
    return *g_Current;
}

bool UISystem::Exists()
{
    return g_Current != nullptr;
}

void UISystem::Layout()
{
    m_List.Build(glm::vec2(Screen::Size()));
    // A canvas group or an interactable flag may have changed since the last frame.
    const std::vector<Selectable*> selectables = Selectable::AllActive();
    // Runs over a copy of the list, so a control enabled or disabled during a refresh cannot
    // invalidate the loop.
    for (Selectable* selectable : selectables)
        selectable->RefreshState();
}

void UISystem::ProcessEvents()
{
    Layout();
    // Layout has already run, so events are matched against this frame's positions; without input
    // only the event step is skipped.
    if (Input::Exists())
        m_Events.Process(Input::Current(), m_List);
}

void UISystem::Render()
{
    Layout();
    m_Renderer.Render(m_List, glm::vec2(Screen::Size()), m_Runtime.Clock().UnscaledTime());
}

}  // namespace Platform
