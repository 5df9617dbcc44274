#pragma once
// Writes into a text's laid-out mesh one character at a time: the alpha of its four vertex
// colours. Changes show after the text pushes its vertex colours (Text::UpdateVertexColors).

#include <cstdint>

namespace Platform {
class Text;
}

namespace Oskelt {

class TextFadeInHelper {
public:
    /// Sets the alpha of character `index`'s vertex colours.
    static void SetCharAlpha(Platform::Text& text, int index, std::uint8_t alpha);
};

}  // namespace Oskelt
