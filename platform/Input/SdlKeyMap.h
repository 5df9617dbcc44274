#pragma once
// Translation of SDL's key and mouse-button identifiers into key codes.

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include "platform/Input/KeyCode.h"

namespace Platform {

/// The key code of an SDL key: by the layout's symbol, else (letters and digits on a layout
/// without Latin symbols) by the key's position; None when the key has no code.
KeyCode KeyCodeFromSdl(SDL_Keycode symbol, SDL_Scancode scancode);

/// The mouse-button number (0 left, 1 right, 2 middle, 3 and 4 side) of an SDL button, or -1.
int MouseButtonFromSdl(int sdlButton);

}  // namespace Platform
