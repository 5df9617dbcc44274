/*
 * Turns hexadecimal colour text into channels from 0 to 1, throwing on malformed input.
 */
#include "tools/arttool/Colour.h"

#include "platform/Strings/Numbers.h"

#include <stdexcept>
#include <string>

namespace ArtTool {

Colour ParseColour(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("not a colour \"#RRGGBB\" or \"#RRGGBBAA\": \"" + std::string(text) + "\"");
    // Alpha keeps this 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    // Each step reads one digit pair after the '#': in "#FF8000", i = 2 reads "80", 128, giving
    // about 0.502.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = Platform::HexDigitValue(text[i + 1]);
        const int low = Platform::HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            throw std::invalid_argument("not a colour: \"" + std::string(text) + "\"");
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace ArtTool
