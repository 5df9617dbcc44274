#pragma once
// Writes a title into the plain text component on its object with a sized space between its
// characters ("<size=N> </size>"), when it wakes, every frame and whenever Title or Size is set.

#include <string>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Text;
}

namespace Oskelt {

class AutoTextSpacing : public Platform::Component {
public:
    /// The text component written to (the one on the same object, fetched on first use).
    Platform::Text* Text();
    /// The characters shown.
    const std::string& Title() const { return title; }
    /// Sets the characters shown.
    void SetTitle(std::string value);
    /// The font size of the space between characters.
    int Size() const { return size; }
    /// Sets the font size of the space between characters.
    void SetSize(int value);

    /// The text for `title` with spaces of font size `size` between its characters.
    static std::string Spaced(const std::string& title, int size);

protected:
    void Awake() override;
    void Update() override;

private:
    void Match();

    Platform::Ref<Platform::Text> _text;
    std::string title;
    int size = 0;
};

}  // namespace Oskelt
