/*
 * Builds the spaced text from the stored title and size and writes it to the Text component;
 * waking, the frame update and both setters all go through Match().
 */
#include "game/Utils/AutoTextSpacing.h"

#include "platform/Core/GameObject.h"
#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf8.h"
#include "platform/UI/Text.h"

namespace Oskelt {

Platform::Text* AutoTextSpacing::Text()
{
    // The lookup is repeated while the reference is null, so a Text component added later is still
    // found.
    if (!_text)
        _text = GetGameObject().GetComponent<Platform::Text>();
    return _text.Get();
}

void AutoTextSpacing::SetTitle(std::string value)
{
    title = std::move(value);
    Match();
}

void AutoTextSpacing::SetSize(int value)
{
    size = value;
    Match();
}

std::string AutoTextSpacing::Spaced(const std::string& title, int size)
{
    const std::string space = "<size=" + Platform::FormatInt(size) + "> </size>";
    std::string result;
    // Characters are code points, so a character outside the basic plane stays whole.
    for (size_t at = 0; at < title.size();) {
        const Platform::Utf8CodePoint point = Platform::DecodeUtf8(title, at);
        // The separator precedes each character except the first: with S for it, "abc" becomes
        // aSbSc, and one character gets none.
        if (at > 0)
            result += space;
        Platform::AppendUtf8(result, point.Value);
        at += point.Size;
    }
    return result;
}

void AutoTextSpacing::Awake()
{
    Text();
    Match();
}

void AutoTextSpacing::Update()
{
    Match();
}

void AutoTextSpacing::Match()
{
    if (Platform::Text* text = Text())
        text->SetText(Spaced(title, size));
}

}  // namespace Oskelt
