/*
 * Turns queued events into state that holds still for a frame. The Queue functions append to one
 * list; the PollInput handler runs the event source, then BeginFrame clears the per-frame state
 * and feeds the list in arrival order to Apply, the place where key, pointer and wheel state
 * changes. The Get functions only read the resulting bit sets. Inputs can nest: a new one becomes
 * current and remembers the one before it.
 */
#include "platform/Input/Input.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/Core/Log.h"
#include "platform/Input/SdlKeyMap.h"

namespace Platform {
namespace {
Input* g_Current = nullptr;
}

Input::Input(Runtime& runtime) : m_Runtime(runtime), m_Previous(g_Current)
{
    m_PhaseHandler = m_Runtime.AddPhaseHandler(FramePhase::PollInput, [this] {
        // A failing source must not skip BeginFrame: the last frame's edges would repeat.
        if (m_EventSource) {
            try {
                // Events queued before a throw stay in the queue and are still applied by the
                // BeginFrame below.
                m_EventSource();
            } catch (const std::exception& error) {
                Log::Error(std::string("Reading input events failed: ") + error.what());
            }
        }
        BeginFrame();
    });
    // Comes last, so a failure while registering the handler leaves the former input current.
    g_Current = this;
}

Input::~Input()
{
    // The handler captures this object, so it must be gone before the members are.
    m_Runtime.RemovePhaseHandler(m_PhaseHandler);
    if (g_Current == this)
        g_Current = m_Previous;
}

Input& Input::Current()
{
    if (!g_Current)
        throw std::logic_error("There is no input");
    return *g_Current;
}

bool Input::Exists()
{
    return g_Current != nullptr;
}

bool Input::IsValid(KeyCode code)
{
    // None is in the key-code list, so it has to be excluded separately. A code that passes is
    // below c_KeyCodeLimit and can index the key sets.
    return code != KeyCode::None && IsKnownKeyCode(static_cast<int32_t>(code));
}

void Input::QueueKey(KeyCode code, bool down, bool repeat)
{
    // Bad codes are dropped here, which lets Apply use the code as an index unchecked.
    if (!IsValid(code))
        return;
    Pending event{Pending::Kind::Key};
    event.Code = code;
    event.Down = down;
    event.Repeat = repeat;
    m_Queue.push_back(std::move(event));
}

void Input::QueueMouseButton(int button, bool down)
{
    // A button outside 0 to 4 becomes None, which QueueKey drops.
    QueueKey(MouseButtonKeyCode(button), down);
}

void Input::QueuePointer(glm::vec2 position)
{
    Pending event{Pending::Kind::Pointer};
    event.Value = position;
    m_Queue.push_back(std::move(event));
}

void Input::QueueWheel(glm::vec2 delta)
{
    Pending event{Pending::Kind::Wheel};
    event.Value = delta;
    m_Queue.push_back(std::move(event));
}

void Input::QueueText(std::string text)
{
    Pending event{Pending::Kind::Text};
    event.Text = std::move(text);
    m_Queue.push_back(std::move(event));
}

void Input::QueueComposition(std::string text, int cursorStart, int selectionLength)
{
    Pending event{Pending::Kind::Composition};
    event.Text = std::move(text);
    event.Start = cursorStart;
    event.Length = selectionLength;
    m_Queue.push_back(std::move(event));
}

bool Input::QueueSdlEvent(const SDL_Event& event, int windowHeight)
{
    // SDL counts rows from the top; ours count from the bottom row.
    const auto pointer = [windowHeight](int x, int y) {
        // With a height of 720, SDL's row 0 becomes 719 and row 719 becomes 0.
        return glm::vec2(static_cast<float>(x), static_cast<float>(windowHeight - 1 - y));
    };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        QueueKey(KeyCodeFromSdl(event.key.keysym.sym, event.key.keysym.scancode), event.type == SDL_KEYDOWN,
                 event.key.repeat != 0);
        return true;
    case SDL_MOUSEMOTION:
        QueuePointer(pointer(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The click carries its own position, so the pointer is right even when no motion event
        // came before it.
        QueuePointer(pointer(event.button.x, event.button.y));
        QueueMouseButton(MouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    case SDL_MOUSEWHEEL: {
        glm::vec2 delta(event.wheel.preciseX, event.wheel.preciseY);
        // SDL marks reversed ("natural") scrolling this way; negating restores the usual signs, so
        // (0, 1) becomes (0, -1).
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            delta = -delta;
        QueueWheel(delta);
        return true;
    }
    case SDL_TEXTINPUT:
        QueueText(event.text.text);
        return true;
    case SDL_TEXTEDITING:
        QueueComposition(event.edit.text, event.edit.start, event.edit.length);
        return true;
    case SDL_TEXTEDITING_EXT:
        // The text belongs to the caller, who frees it after this returns.
        QueueComposition(event.editExt.text ? event.editExt.text : "", event.editExt.start, event.editExt.length);
        return true;
    default:
        return false;
    }
}

void Input::BeginFrame()
{
    // Held keys, the pointer and the composition are left alone, as they last until an event
    // changes them. A key kept down therefore stays true in GetKey while GetKeyDown lasts one
    // frame.
    m_Down.reset();
    m_Up.reset();
    m_Repeated.reset();
    m_Wheel = glm::vec2(0.0f);
    m_TextEvents.clear();
    m_InputString.clear();
    // Swapped out first: an event source may queue while we apply.
    std::vector<Pending> queue;
    queue.swap(m_Queue);
    for (auto& event : queue)
        Apply(event);
}

void Input::Apply(Pending& event)
{
    switch (event.Type) {
    case Pending::Kind::Key: {
        const auto index = static_cast<size_t>(event.Code);
        if (event.Down) {
            // Set for the first press as well as for auto-repeats, so GetKeyRepeat alone is enough
            // for text-style key handling.
            m_Repeated.set(index);
            // An auto-repeat, or a second down without an up between, is no new press.
            if (!event.Repeat && !m_Held.test(index)) {
                m_Held.set(index);
                m_Down.set(index);
            }
        } else if (m_Held.test(index)) {
            // An up counts only for a held key. A tap whose down and up arrive in one frame ends
            // with both edges set and the key not held, so GetKeyDown sees it but GetKey doesn't.
            m_Held.reset(index);
            m_Up.set(index);
        }
        break;
    }
    case Pending::Kind::Pointer:
        m_Pointer = event.Value;
        break;
    case Pending::Kind::Wheel:
        // Turns add up within a frame (1 and then 2 give 3), whereas for the pointer the last
        // position wins.
        m_Wheel += event.Value;
        break;
    case Pending::Kind::Text:
        // Must precede the next line, which moves the text out of the event.
        m_InputString += event.Text;
        m_TextEvents.push_back({TextInputEvent::Kind::Commit, std::move(event.Text), 0, 0});
        break;
    case Pending::Kind::Composition:
        // Replaces the former composition, so an empty text ends it.
        m_Composition = event.Text;
        m_TextEvents.push_back({TextInputEvent::Kind::Composition, std::move(event.Text), event.Start, event.Length});
        break;
    }
}

bool Input::GetKey(KeyCode code) const
{
    // The check comes first because bitset::test throws for an index out of range.
    return IsValid(code) && m_Held.test(static_cast<size_t>(code));
}

bool Input::GetKeyDown(KeyCode code) const
{
    return IsValid(code) && m_Down.test(static_cast<size_t>(code));
}

bool Input::GetKeyUp(KeyCode code) const
{
    return IsValid(code) && m_Up.test(static_cast<size_t>(code));
}

bool Input::GetKeyRepeat(KeyCode code) const
{
    return IsValid(code) && m_Repeated.test(static_cast<size_t>(code));
}

bool Input::GetMouseButton(int button) const
{
    return GetKey(MouseButtonKeyCode(button));
}

bool Input::GetMouseButtonDown(int button) const
{
    return GetKeyDown(MouseButtonKeyCode(button));
}

bool Input::GetMouseButtonUp(int button) const
{
    return GetKeyUp(MouseButtonKeyCode(button));
}

void Input::StartTextInput()
{
    // Apply doesn't consult this flag: queued text is applied whether or not text input is active.
    m_TextInputActive = true;
    // Without a video device (tests) there is no input method to open.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_StartTextInput();
}

void Input::StopTextInput()
{
    m_TextInputActive = false;
    // BeginFrame doesn't clear the composition, so an unfinished one would otherwise remain
    // visible after the stop.
    m_Composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_StopTextInput();
}

}  // namespace Platform
