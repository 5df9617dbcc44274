/*
 * Drives the input layer through a runtime one frame at a time and checks what per-frame code can
 * read from it. Tests queue raw or SDL events first, then run a frame, which is when queued events
 * take effect. The fixture samples key state inside a PerFrameEvent handler, while many checks
 * read the Input object after the frame has ended, so its state has to stay readable until the
 * next frame begins. Two further tests check the key translation and the key name list without a
 * runtime.
 */
#include "platform/Input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/Core/Runtime.h"
#include "platform/Input/SdlKeyMap.h"

using Platform::FramePhase;
using Platform::KeyCode;

namespace {

// What a frame's code sees of one key.
struct KeyState {
    // Any and AnyDown come from queries that take no key, so they can be true because of a key
    // other than the sampled one. Tests fill the five flags by position, so their order must not
    // change.
    bool Down, Held, Up, Any, AnyDown;
    // Lets one EXPECT_EQ compare all five flags at once.
    bool operator==(const KeyState&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the flags by name, as 0 or 1.
std::ostream& operator<<(std::ostream& out, const KeyState& s)
{
    return out << "down " << s.Down << " held " << s.Held << " up " << s.Up << " any " << s.Any << " anyDown "
               << s.AnyDown;
}

// GoogleTest builds a new fixture for each test, so no key stays held from one test to the next.
class InputFrames : public testing::Test {
protected:
    // Runs one frame and returns what its per-frame code saw of `code`.
    KeyState Frame(KeyCode code)
    {
        // Starts with all flags false, which is also what a frame without any input gives.
        KeyState seen{};
        // The state is read inside the frame, as game code would read it, and not after RunFrame
        // returns.
        const auto id = Runtime.AddPhaseHandler(FramePhase::PerFrameEvent, [&] {
            seen = {Input.GetKeyDown(code), Input.GetKey(code), Input.GetKeyUp(code), Input.AnyKey(),
                    Input.AnyKeyDown()};
        });
        Runtime.RunFrame(1.0 / 60);
        // The handler holds references to the locals `seen` and `code`, so it must be gone before
        // this method returns; a later frame would otherwise write to dead stack memory.
        Runtime.RemovePhaseHandler(id);
        return seen;
    }

    // Must be declared before Input: members are built in declaration order and Input's
    // constructor takes this object. Destruction runs the other way round, so Input goes first.
    Platform::Runtime Runtime;
    Platform::Input Input{Runtime};
};

// Takes both the symbol and the scancode because key translation looks at both. A nonzero `repeat`
// marks a press made by the keyboard's auto-repeat.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode symbol, SDL_Scancode scancode, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = symbol;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

}  // namespace

// Follows one key through press, hold, repeat and release, one frame per step. Down and Up are
// true for a single frame, while Held stays true from the press until the frame that takes in the
// release.
TEST_F(InputFrames, KeyEdgesLastOneFrameAndHoldingLastsUntilRelease)
{
    Input.QueueKey(KeyCode::Space, true);
    EXPECT_EQ(Frame(KeyCode::Space), (KeyState{true, true, false, true, true}));
    // Nothing was queued for this frame: the down edge is gone, but the key is still held.
    EXPECT_EQ(Frame(KeyCode::Space), (KeyState{false, true, false, true, false}));
    // A repeat for a key that is already held adds no new down edge; only GetKeyRepeat reports it.
    Input.QueueKey(KeyCode::Space, true, /*repeat*/ true);
    EXPECT_EQ(Frame(KeyCode::Space), (KeyState{false, true, false, true, false}));
    EXPECT_TRUE(Input.GetKeyRepeat(KeyCode::Space));
    Input.QueueKey(KeyCode::Space, false);
    // In the release frame Held is already false, and so is AnyKey; only the up edge shows.
    EXPECT_EQ(Frame(KeyCode::Space), (KeyState{false, false, true, false, false}));
    EXPECT_EQ(Frame(KeyCode::Space), (KeyState{false, false, false, false, false}));

    // Pressed and released between two frames: both edges, not held.
    Input.QueueKey(KeyCode::Return, true);
    // Edges are gathered over all events of the frame, while Held is the state after the last one.
    // Press then release therefore gives Down and Up together with Held false.
    Input.QueueKey(KeyCode::Return, false);
    EXPECT_EQ(Frame(KeyCode::Return), (KeyState{true, false, true, false, true}));
    // A release without a press is no edge.
    Input.QueueKey(KeyCode::Escape, false);
    EXPECT_EQ(Frame(KeyCode::Escape), (KeyState{false, false, false, false, false}));
}

TEST_F(InputFrames, EventsQueuedDuringAFrameShowInTheNext)
{
    // Starts as true so that the check below fails if the handler never runs.
    bool downInSameFrame = true;
    const auto id = Runtime.AddPhaseHandler(FramePhase::PerFrameEvent, [&] {
        // The frame has already taken its events when handlers run, so this press waits for the
        // next frame. Code running later in the same frame thus sees the same key state as code
        // that ran earlier.
        Input.QueueKey(KeyCode::A, true);
        downInSameFrame = Input.GetKeyDown(KeyCode::A);
    });
    Runtime.RunFrame(0.016);
    // Removed before the next frame, or it would queue the press of A a second time.
    Runtime.RemovePhaseHandler(id);
    EXPECT_FALSE(downInSameFrame);
    EXPECT_TRUE(Frame(KeyCode::A).Down);
}

TEST_F(InputFrames, MouseButtonsAreKeysAndTheWheelResetsEachFrame)
{
    Input.QueueMouseButton(0, true);
    Input.QueueWheel({0, 1});
    // Wheel steps within one frame add up: 1 + 2 gives the 3 checked below.
    Input.QueueWheel({0, 2});
    const KeyState left = Frame(KeyCode::Mouse0);
    EXPECT_EQ(left, (KeyState{true, true, false, true, true}));
    // Button numbers and key codes share one state: button 0 reads the same as Mouse0, and button
    // 1 as Mouse1.
    EXPECT_TRUE(Input.GetMouseButtonDown(0));
    EXPECT_FALSE(Input.GetMouseButtonDown(1));
    EXPECT_EQ(Input.MouseScrollDelta(), glm::vec2(0, 3));

    Input.QueueMouseButton(0, false);
    Input.QueueMouseButton(1, true);
    // Called only to advance one frame; the returned state is not needed.
    Frame(KeyCode::Mouse0);
    EXPECT_TRUE(Input.GetMouseButtonUp(0));
    EXPECT_FALSE(Input.GetMouseButton(0));
    EXPECT_TRUE(Input.GetKeyDown(KeyCode::Mouse1));
    // No wheel event came in for this frame, so the delta is back to zero and does not keep the 3.
    EXPECT_EQ(Input.MouseScrollDelta(), glm::vec2(0));
}

TEST_F(InputFrames, SdlEventsArriveWithYUpAndTheirKeyCodes)
{
    // SDL counts rows from the top, Input from the bottom, so y becomes height - 1 - y: row 0
    // turns into 719 and row 719 into 0.
    const int height = 720;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 0;  // SDL's top row
    ASSERT_TRUE(Input.QueueSdlEvent(motion, height));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    // A button event carries its own pointer position. It is queued after the motion, so the first
    // frame ends at (1279, 0) and not at (10, 719).
    press.button.x = 1279;
    press.button.y = 719;  // SDL's bottom row
    ASSERT_TRUE(Input.QueueSdlEvent(press, height));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    ASSERT_TRUE(Input.QueueSdlEvent(wheel, height));
    ASSERT_TRUE(Input.QueueSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), height));
    // The last argument marks this as a repeat, though no press of the key came before it.
    ASSERT_TRUE(Input.QueueSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, 1), height));
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    // The return value tells the caller whether the event was input; a window event is left for
    // others to handle.
    EXPECT_FALSE(Input.QueueSdlEvent(window, height));

    std::vector<glm::vec2> pointers;
    // Takes one pointer sample per frame, so the two frames below leave two entries.
    const auto id = Runtime.AddPhaseHandler(FramePhase::PerFrameEvent, [&] { pointers.push_back(Input.MousePosition()); });
    Frame(KeyCode::KeypadEnter);
    ASSERT_TRUE(Input.QueueSdlEvent(motion, height));
    Frame(KeyCode::KeypadEnter);
    Runtime.RemovePhaseHandler(id);

    EXPECT_EQ(pointers, (std::vector<glm::vec2>{{1279, 0}, {10, 719}}));
    // SDL's right button is number 1 here. Its down edge belonged to the first frame; after the
    // second it is only held.
    EXPECT_FALSE(Input.GetMouseButtonDown(1));
    EXPECT_TRUE(Input.GetMouseButton(1));
    EXPECT_TRUE(Input.GetKey(KeyCode::KeypadEnter));
    // A repeat that arrives first (focus gained with the key held) still makes no press.
    EXPECT_FALSE(Input.GetKey(KeyCode::LeftControl));
}

TEST(SdlKeyMap, KeysTranslateByLayoutSymbolElseByPosition)
{
    struct Case {
        SDL_Keycode Symbol;
        SDL_Scancode Scancode;
        KeyCode Expected;
    };
    // Each row pairs a symbol with a scancode. A symbol that has a key code decides; otherwise the
    // position does, as for 0x0444 on the A key. A key with neither, such as volume up, gives
    // None.
    const Case cases[] = {
        {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDLK_TAB, SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDLK_LALT, SDL_SCANCODE_LALT, KeyCode::LeftAlt},
        {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDLK_HOME, SDL_SCANCODE_HOME, KeyCode::Home},
        {SDLK_END, SDL_SCANCODE_END, KeyCode::End},
        {SDLK_F1, SDL_SCANCODE_F1, KeyCode::F1},
        {SDLK_F12, SDL_SCANCODE_F12, KeyCode::F12},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, KeyCode::Keypad9},
        {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
        {SDLK_a, SDL_SCANCODE_Q, KeyCode::A},  // AZERTY: the symbol wins over the place
        {SDLK_z, SDL_SCANCODE_Z, KeyCode::Z},
        {SDLK_0, SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDLK_9, SDL_SCANCODE_9, KeyCode::Alpha9},
        {0x0444, SDL_SCANCODE_A, KeyCode::A},      // Cyrillic "ф" on the A key
        {0x00E9, SDL_SCANCODE_2, KeyCode::Alpha2},  // "é" on the 2 key
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, KeyCode::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::KeyCodeFromSdl(c.Symbol, c.Scancode), c.Expected) << SDL_GetKeyName(c.Symbol);
    }
}

TEST(KeyCodes, TheListNamesEveryCodeOnceWithTheMouseButtonsLast)
{
    const auto codes = Platform::AllKeyCodes();
    std::set<std::string_view> names;
    for (size_t i = 0; i < codes.size(); ++i) {
        // insert reports false in `second` for a name that is already in the set, so a duplicate
        // fails here.
        EXPECT_TRUE(names.insert(codes[i].Name).second) << codes[i].Name;
        EXPECT_EQ(Platform::KeyCodeName(codes[i].Code), codes[i].Name);
    }
    EXPECT_EQ(codes.front().Code, KeyCode::None);
    // The mouse buttons come last: a walk that stops at the left button reports every key first.
    EXPECT_EQ(codes.back().Code, KeyCode::Mouse4);
    EXPECT_EQ(Platform::KeyCodeName(KeyCode::KeypadEnter), "KeypadEnter");
    EXPECT_EQ(Platform::KeyCodeName(KeyCode::Alpha1), "Alpha1");
    // A value outside the list yields an empty name instead of an error.
    EXPECT_EQ(Platform::KeyCodeName(static_cast<KeyCode>(200)), "");
}

TEST_F(InputFrames, TextAndCompositionEventsComeInOrderForOneFrame)
{
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "ni");
    // Puts the cursor after the two letters of "ni".
    editing.edit.start = 2;
    SDL_Event committed{};
    committed.type = SDL_TEXTINPUT;
    std::snprintf(committed.text.text, sizeof committed.text.text, "%s", "你");
    SDL_Event longEditing{};
    longEditing.type = SDL_TEXTEDITING_EXT;
    // Fourteen characters of three UTF-8 bytes each make 42 bytes, so the text has to travel in
    // the extended event, which holds a pointer instead of an array.
    std::string longText = "我们今天去图书馆看书好不好呀";  // longer than SDL's 32-byte events
    // The memory still belongs to longText, so the receiver must neither free it nor rely on it
    // after the string is gone.
    longEditing.editExt.text = longText.data();
    longEditing.editExt.start = 3;
    longEditing.editExt.length = 2;

    ASSERT_TRUE(Input.QueueSdlEvent(editing, 720));
    ASSERT_TRUE(Input.QueueSdlEvent(committed, 720));
    // Queues a commit without an SDL event; it must line up with the SDL ones as the third of
    // four.
    Input.QueueText("好");
    ASSERT_TRUE(Input.QueueSdlEvent(longEditing, 720));
    Frame(KeyCode::None);

    using Kind = Platform::TextInputEvent::Kind;
    // A reference to the list, used only until the next Frame call, which empties it.
    const auto& events = Input.TextEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Type, Kind::Composition);
    EXPECT_EQ(events[0].Text, "ni");
    EXPECT_EQ(events[0].CursorStart, 2);
    EXPECT_EQ(events[1].Type, Kind::Commit);
    EXPECT_EQ(events[3].Text, longText);
    EXPECT_EQ(events[3].SelectionLength, 2);
    // Joins only the commits of this frame, "你" and "好"; composition text stays out of it.
    EXPECT_EQ(Input.InputString(), "你好");
    EXPECT_EQ(Input.CompositionString(), longText);

    Frame(KeyCode::None);
    EXPECT_TRUE(Input.TextEvents().empty());
    EXPECT_EQ(Input.InputString(), "");
    // Events last one frame, but the composition is a state that stays until it changes or ends.
    EXPECT_EQ(Input.CompositionString(), longText);  // still being composed

    Input.StartTextInput();
    EXPECT_TRUE(Input.IsTextInputActive());
    Input.StopTextInput();
    EXPECT_FALSE(Input.IsTextInputActive());
    // Stopping text input also drops the unfinished composition.
    EXPECT_EQ(Input.CompositionString(), "");
}
