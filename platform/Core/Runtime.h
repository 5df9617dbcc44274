#pragma once
// The running game's core: the frame clock, the world of objects, scenes, and the fixed
// order of one frame. Other layers plug their per-frame work into named phases.
//
// One frame, in order:
//   PollInput → UiEvents → PerFrameEvent → component Start/Update, then routines → Tweens
//   → LateUpdate → StageRender → UiRender → end-of-frame routines (captures) → Present
//   → deferred destruction → a requested scene load.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Core/FrameClock.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"

namespace Platform {

enum class FramePhase { PollInput, UiEvents, PerFrameEvent, Tweens, StageRender, UiRender, Present, Count };

class Runtime {
public:
    /// Creates the core and makes it (and its world) the current one.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running core; throws when there is none.
    static Runtime& Current();
    /// True while a core exists.
    static bool Exists();

    /// The frame clock.
    FrameClock& Clock() { return m_Clock; }
    /// The world of objects.
    World& GetWorld() { return m_World; }
    /// Scenes by name.
    SceneManager& Scenes() { return m_Scenes; }

    using PhaseHandlerId = int;
    /// Adds work to a phase of every frame (handlers of one phase run in the order added).
    PhaseHandlerId AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    /// Removes phase work added earlier.
    void RemovePhaseHandler(PhaseHandlerId id);

    /// Runs one whole frame that follows the previous one by `unscaledDelta` seconds.
    void RunFrame(double unscaledDelta);

private:
    void RunPhase(FramePhase phase);

    struct PhaseHandler {
        PhaseHandlerId Id;
        std::function<void()> Handler;
    };

    FrameClock m_Clock;
    World m_World;
    SceneManager m_Scenes;
    std::array<std::vector<PhaseHandler>, static_cast<size_t>(FramePhase::Count)> m_Phases;
    PhaseHandlerId m_NextHandlerId = 0;
    Runtime* m_Previous;
};

}  // namespace Platform
