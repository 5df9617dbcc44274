#pragma once
// Keyboard, mouse and text input, as the state of one frame: which keys and buttons went
// down, are held or went up, where the pointer is, how far the wheel turned and what text
// was typed. Events are queued as they arrive and applied together at the start of a
// frame (the PollInput phase), so everything that runs in a frame sees the same state.
// Tests feed synthetic events through the Queue functions; no SDL is needed.
//
// Pointer coordinates are window pixels with the origin at the bottom-left pixel and y up
// (GL's row order, as the UI and the stage use): the pixel under the pointer is
// (floor(x), floor(y)), the top row has y = window height - 1.

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Core/Runtime.h"
#include "platform/Input/Gyroscope.h"
#include "platform/Input/KeyCode.h"
#include "platform/Input/TextInputEvent.h"

union SDL_Event;

namespace Platform {

class Input {
public:
    /// Creates the input of `runtime` (which must outlive it) and makes it the current one.
    explicit Input(Runtime& runtime);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The current input; throws when there is none.
    static Input& Current();
    /// True while an input exists.
    static bool Exists();

    // Feeding: each call queues one event for the next frame.

    /// Queues a key or mouse-button code going down or up; `repeat` marks the keyboard's auto-repeat.
    void QueueKey(KeyCode code, bool down, bool repeat = false);
    /// Queues mouse button `button` (0 left, 1 right, 2 middle, 3 and 4 side) going down or up.
    void QueueMouseButton(int button, bool down);
    /// Queues a pointer move to `position` (window pixels, y up).
    void QueuePointer(glm::vec2 position);
    /// Queues a wheel turn (y above 0: away from the player, "up"; x above 0: right).
    void QueueWheel(glm::vec2 delta);
    /// Queues committed text (UTF-8).
    void QueueText(std::string text);
    /// Queues the input method's composition (UTF-8; cursor and selection in code points).
    void QueueComposition(std::string text, int cursorStart, int selectionLength);
    /// Queues an SDL keyboard, mouse, wheel or text event; `windowHeight` (window pixels) turns
    /// SDL's top-down y into ours. Returns false, queuing nothing, for any other event.
    bool QueueSdlEvent(const SDL_Event& event, int windowHeight);

    /// Sets the function that queues the platform's pending events; it runs at the start of
    /// every PollInput phase, before the queue is applied.
    void SetEventSource(std::function<void()> source) { m_EventSource = std::move(source); }
    /// Starts a new input frame: clears this frame's edges and applies every queued event
    /// (the PollInput phase calls this).
    void BeginFrame();

    // State of the current frame.

    /// True while the key or button is held.
    bool GetKey(KeyCode code) const;
    /// True when the key or button went down in this frame.
    bool GetKeyDown(KeyCode code) const;
    /// True when the key or button went up in this frame.
    bool GetKeyUp(KeyCode code) const;
    /// True when the key went down or repeated (the keyboard's auto-repeat) in this frame.
    bool GetKeyRepeat(KeyCode code) const;
    /// True while any key or mouse button is held.
    bool AnyKey() const { return m_Held.any(); }
    /// True when any key or mouse button went down in this frame.
    bool AnyKeyDown() const { return m_Down.any(); }

    /// True while mouse button `button` (0 left, 1 right, 2 middle) is held.
    bool GetMouseButton(int button) const;
    /// True when mouse button `button` went down in this frame.
    bool GetMouseButtonDown(int button) const;
    /// True when mouse button `button` went up in this frame.
    bool GetMouseButtonUp(int button) const;

    /// The pointer in window pixels, origin bottom-left, y up.
    glm::vec2 MousePosition() const { return m_Pointer; }
    /// How far the wheel turned in this frame (y above 0: up); zero in a frame without a turn.
    glm::vec2 MouseScrollDelta() const { return m_Wheel; }

    /// The text and composition events of this frame, in order.
    const std::vector<TextInputEvent>& TextEvents() const { return m_TextEvents; }
    /// The text committed in this frame, joined.
    const std::string& InputString() const { return m_InputString; }
    /// The input method's composition as it stands (empty when none is in progress).
    const std::string& CompositionString() const { return m_Composition; }

    /// Starts text input: text events arrive and the input method may open.
    void StartTextInput();
    /// Stops text input.
    void StopTextInput();
    /// True between StartTextInput and StopTextInput.
    bool IsTextInputActive() const { return m_TextInputActive; }

    /// True when several touches are tracked at once (a stored switch; desktop has no touch).
    bool MultiTouchEnabled() const { return m_MultiTouchEnabled; }
    /// Switches multi-touch on or off.
    void SetMultiTouchEnabled(bool enabled) { m_MultiTouchEnabled = enabled; }

    /// The gyroscope.
    Gyroscope& Gyro() { return m_Gyroscope; }

private:
    struct Pending {
        enum class Kind { Key, Pointer, Wheel, Text, Composition };
        Kind Type;
        KeyCode Code = KeyCode::None;
        bool Down = false;
        bool Repeat = false;
        glm::vec2 Value{0.0f};
        std::string Text;
        int Start = 0;
        int Length = 0;
    };
    using KeySet = std::bitset<c_KeyCodeLimit>;

    void Apply(Pending& event);
    static bool IsValid(KeyCode code);

    Runtime& m_Runtime;
    Runtime::PhaseHandlerId m_PhaseHandler;
    Input* m_Previous;
    std::function<void()> m_EventSource;
    std::vector<Pending> m_Queue;

    KeySet m_Held;
    KeySet m_Down;
    KeySet m_Up;
    KeySet m_Repeated;
    glm::vec2 m_Pointer{0.0f};
    glm::vec2 m_Wheel{0.0f};
    std::vector<TextInputEvent> m_TextEvents;
    std::string m_InputString;
    std::string m_Composition;
    bool m_TextInputActive = false;
    bool m_MultiTouchEnabled = true;
    Gyroscope m_Gyroscope;
};

}  // namespace Platform
