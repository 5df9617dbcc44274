#pragma once
// The keys and mouse buttons that input reports, with their names. Values ascend in the
// order the list is walked: keyboard keys first (printable keys at their ASCII value),
// the mouse buttons last.

#include <cstdint>
#include <span>
#include <string_view>

namespace Platform {

// One list for the enumeration and the names, so they cannot drift apart.
#define PLATFORM_KEY_CODES(ITEM) \
    ITEM(None, 0)               \
    ITEM(Backspace, 8)          \
    ITEM(Tab, 9)                \
    ITEM(Clear, 12)             \
    ITEM(Return, 13)            \
    ITEM(Pause, 19)             \
    ITEM(Escape, 27)            \
    ITEM(Space, 32)             \
    ITEM(Exclaim, 33)           \
    ITEM(DoubleQuote, 34)       \
    ITEM(Hash, 35)              \
    ITEM(Dollar, 36)            \
    ITEM(Percent, 37)           \
    ITEM(Ampersand, 38)         \
    ITEM(Quote, 39)             \
    ITEM(LeftParen, 40)         \
    ITEM(RightParen, 41)        \
    ITEM(Asterisk, 42)          \
    ITEM(Plus, 43)              \
    ITEM(Comma, 44)             \
    ITEM(Minus, 45)             \
    ITEM(Period, 46)            \
    ITEM(Slash, 47)             \
    ITEM(Alpha0, 48)            \
    ITEM(Alpha1, 49)            \
    ITEM(Alpha2, 50)            \
    ITEM(Alpha3, 51)            \
    ITEM(Alpha4, 52)            \
    ITEM(Alpha5, 53)            \
    ITEM(Alpha6, 54)            \
    ITEM(Alpha7, 55)            \
    ITEM(Alpha8, 56)            \
    ITEM(Alpha9, 57)            \
    ITEM(Colon, 58)             \
    ITEM(Semicolon, 59)         \
    ITEM(Less, 60)              \
    ITEM(Equals, 61)            \
    ITEM(Greater, 62)           \
    ITEM(Question, 63)          \
    ITEM(At, 64)                \
    ITEM(LeftBracket, 91)       \
    ITEM(Backslash, 92)         \
    ITEM(RightBracket, 93)      \
    ITEM(Caret, 94)             \
    ITEM(Underscore, 95)        \
    ITEM(BackQuote, 96)         \
    ITEM(A, 97)                 \
    ITEM(B, 98)                 \
    ITEM(C, 99)                 \
    ITEM(D, 100)                \
    ITEM(E, 101)                \
    ITEM(F, 102)                \
    ITEM(G, 103)                \
    ITEM(H, 104)                \
    ITEM(I, 105)                \
    ITEM(J, 106)                \
    ITEM(K, 107)                \
    ITEM(L, 108)                \
    ITEM(M, 109)                \
    ITEM(N, 110)                \
    ITEM(O, 111)                \
    ITEM(P, 112)                \
    ITEM(Q, 113)                \
    ITEM(R, 114)                \
    ITEM(S, 115)                \
    ITEM(T, 116)                \
    ITEM(U, 117)                \
    ITEM(V, 118)                \
    ITEM(W, 119)                \
    ITEM(X, 120)                \
    ITEM(Y, 121)                \
    ITEM(Z, 122)                \
    ITEM(LeftCurlyBracket, 123) \
    ITEM(Pipe, 124)             \
    ITEM(RightCurlyBracket, 125)\
    ITEM(Tilde, 126)            \
    ITEM(Delete, 127)           \
    ITEM(Keypad0, 256)          \
    ITEM(Keypad1, 257)          \
    ITEM(Keypad2, 258)          \
    ITEM(Keypad3, 259)          \
    ITEM(Keypad4, 260)          \
    ITEM(Keypad5, 261)          \
    ITEM(Keypad6, 262)          \
    ITEM(Keypad7, 263)          \
    ITEM(Keypad8, 264)          \
    ITEM(Keypad9, 265)          \
    ITEM(KeypadPeriod, 266)     \
    ITEM(KeypadDivide, 267)     \
    ITEM(KeypadMultiply, 268)   \
    ITEM(KeypadMinus, 269)      \
    ITEM(KeypadPlus, 270)       \
    ITEM(KeypadEnter, 271)      \
    ITEM(KeypadEquals, 272)     \
    ITEM(UpArrow, 273)          \
    ITEM(DownArrow, 274)        \
    ITEM(RightArrow, 275)       \
    ITEM(LeftArrow, 276)        \
    ITEM(Insert, 277)           \
    ITEM(Home, 278)             \
    ITEM(End, 279)              \
    ITEM(PageUp, 280)           \
    ITEM(PageDown, 281)         \
    ITEM(F1, 282)               \
    ITEM(F2, 283)               \
    ITEM(F3, 284)               \
    ITEM(F4, 285)               \
    ITEM(F5, 286)               \
    ITEM(F6, 287)               \
    ITEM(F7, 288)               \
    ITEM(F8, 289)               \
    ITEM(F9, 290)               \
    ITEM(F10, 291)              \
    ITEM(F11, 292)              \
    ITEM(F12, 293)              \
    ITEM(F13, 294)              \
    ITEM(F14, 295)              \
    ITEM(F15, 296)              \
    ITEM(Numlock, 300)          \
    ITEM(CapsLock, 301)         \
    ITEM(ScrollLock, 302)       \
    ITEM(RightShift, 303)       \
    ITEM(LeftShift, 304)        \
    ITEM(RightControl, 305)     \
    ITEM(LeftControl, 306)      \
    ITEM(RightAlt, 307)         \
    ITEM(LeftAlt, 308)          \
    ITEM(RightCommand, 309)     \
    ITEM(LeftCommand, 310)      \
    ITEM(AltGr, 313)            \
    ITEM(Help, 315)             \
    ITEM(Print, 316)            \
    ITEM(SysReq, 317)           \
    ITEM(Menu, 319)             \
    ITEM(Mouse0, 323)           \
    ITEM(Mouse1, 324)           \
    ITEM(Mouse2, 325)           \
    ITEM(Mouse3, 326)           \
    ITEM(Mouse4, 327)

/// A key or mouse button. Mouse0 is the left button, Mouse1 the right, Mouse2 the middle,
/// Mouse3 and Mouse4 the side buttons.
enum class KeyCode : int32_t {
#define PLATFORM_KEY_CODE_ENUM(name, value) name = value,
    PLATFORM_KEY_CODES(PLATFORM_KEY_CODE_ENUM)
#undef PLATFORM_KEY_CODE_ENUM
};

/// One entry of the key-code list.
struct KeyCodeInfo {
    KeyCode Code;
    std::string_view Name;
};

/// Every key code with its name, in ascending numeric order (None first).
std::span<const KeyCodeInfo> AllKeyCodes();
/// The name of a key code ("Space", "KeypadEnter", "Mouse0"); empty for a value not in the list.
std::string_view KeyCodeName(KeyCode code);
/// True when the value is one of the listed key codes.
bool IsKnownKeyCode(int32_t value);

/// Upper bound (exclusive) of every key code's value, for tables indexed by key code.
inline constexpr int32_t c_KeyCodeLimit = 328;

/// The key code of mouse button `button` (0 left, 1 right, 2 middle, 3 and 4 side), or None.
KeyCode MouseButtonKeyCode(int button);

}  // namespace Platform
