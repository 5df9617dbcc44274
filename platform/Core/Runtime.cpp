/*
 * Runs the game one frame at a time: RunFrame advances the clock, then alternates handlers
 * registered by other layers with the world's own update passes, and ends with destruction and
 * scene loading. Runtimes nest like a stack: a new one becomes current and remembers the one
 * before it, which its destructor puts back. They must therefore be destroyed in reverse order of
 * creation.
 */
#include "platform/Core/Runtime.h"

#include <stdexcept>
#include <string>

#include "platform/Core/Log.h"
#include "platform/Tween/Tweens.h"

namespace Platform {
namespace {
Runtime* g_Current = nullptr;
}

Runtime::Runtime() : m_World(m_Clock), m_Scenes(m_World, m_Clock), m_Previous(g_Current)
{
    g_Current = this;
    m_World.MakeCurrent();
}

Runtime::~Runtime()
{
    // This body runs before the members are destroyed, so OnDestroy callbacks fired by the dying
    // world already find the previous runtime here, or none.
    g_Current = m_Previous;
    if (m_Previous)
        m_Previous->m_World.MakeCurrent();
}

Runtime& Runtime::Current()
{
    if (!g_Current)
        throw std::logic_error("The runtime is not running");
    return *g_Current;
}

bool Runtime::Exists()
{
    return g_Current != nullptr;
}

Runtime::PhaseHandlerId Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler)
{
    // One counter serves all phases, so an id alone identifies a handler and removal needs no
    // phase.
    const PhaseHandlerId id = ++m_NextHandlerId;
    m_Phases[static_cast<size_t>(phase)].push_back({id, std::move(handler)});
    return id;
}

void Runtime::RemovePhaseHandler(PhaseHandlerId id)
{
    for (auto& handlers : m_Phases)
        std::erase_if(handlers, [id](const PhaseHandler& entry) { return entry.Id == id; });
}

void Runtime::RunPhase(FramePhase phase)
{
    auto& handlers = m_Phases[static_cast<size_t>(phase)];
    // By index: a handler may add another.
    for (size_t i = 0; i < handlers.size(); ++i) {
        // A copy, because a handler that adds another to this phase may reallocate the vector and
        // free the function while it is running.
        const auto handler = handlers[i].Handler;
        try {
            handler();
        } catch (const std::exception& error) {
            Log::Error(std::string("Frame step failed: ") + error.what());
        }
    }
}

void Runtime::RunFrame(double unscaledDelta)
{
    m_Clock.BeginFrame(unscaledDelta);
    RunPhase(FramePhase::PollInput);
    RunPhase(FramePhase::UiEvents);
    RunPhase(FramePhase::PerFrameEvent);
    m_World.RunUpdates();
    // Built-in tweens advance after component updates and before the Tweens handlers, so those
    // handlers and LateUpdate see this frame's values.
    Tweens::Update(m_Clock.DeltaTime(), m_Clock.UnscaledDeltaTime());
    RunPhase(FramePhase::Tweens);
    m_World.RunLateUpdates();
    RunPhase(FramePhase::StageRender);
    RunPhase(FramePhase::UiRender);
    m_World.Routines().ResumeEndOfFrame();
    RunPhase(FramePhase::Present);
    m_World.ProcessDestroys();
    try {
        m_Scenes.ProcessPendingLoad();
    } catch (const std::exception& error) {
        Log::Error(std::string("Scene load failed: ") + error.what());
    }
}

}  // namespace Platform
