/*
 * Edits transforms, text and small values without keeping any state between calls. A transform
 * change either starts tweens and returns, or writes the end values straight away. The Chinese and
 * white-space checks convert UTF-8 to UTF-16 and stop at the first unit that settles the answer.
 * The colour and vector helpers work on their own copy of the argument, so the caller must use the
 * returned value.
 */
#include "game/Utils/Extension.h"

#include "game/Utils/TweenRotateExtension.h"
#include "platform/Core/Transform.h"
#include "platform/Strings/Utf16.h"
#include "platform/Tween/TransformTweens.h"
#include "platform/UI/Button.h"

namespace Oskelt {
namespace {

// White space as the game's text functions judge it, per UTF-16 unit.
bool IsWhiteSpace(char16_t c)
{
    // U+200B, just past the range ending at U+200A, is not in the set, so a text holding only that
    // unit passes as valid.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Only an absent value keeps the current component; a present 0 counts as a value. So (1, 2, 3)
// with just y given as 0 becomes (1, 0, 3).
glm::vec3 Replace(glm::vec3 value, std::optional<float> x, std::optional<float> y, std::optional<float> z)
{
    return {x.value_or(value.x), y.value_or(value.y), z.value_or(value.z)};
}

}  // namespace

void Extension::Modify(Platform::Transform& transform, Platform::EaseType easeType, float duration, int completeToken,
                       std::optional<float> posX, std::optional<float> posY, std::optional<float> posZ,
                       std::optional<float> rotX, std::optional<float> rotY, std::optional<float> rotZ,
                       std::optional<float> scaleX, std::optional<float> scaleY, std::optional<float> scaleZ)
{
    using Platform::TransformTweens;
    // Zero, negative and NaN durations all fail this test and take the immediate path.
    if (duration > 0) {
        // One tween per present value, all with the token, so completing the token ends the whole change.
        auto tag = [&](Platform::Tween tween) { tween.SetEase(easeType).SetId(completeToken); };
        if (posX)
            tag(TransformTweens::LocalMoveX(transform, *posX, duration, false));
        if (posY)
            tag(TransformTweens::LocalMoveY(transform, *posY, duration, false));
        if (posZ)
            tag(TransformTweens::LocalMoveZ(transform, *posZ, duration, false));
        if (rotX)
            tag(TweenRotateExtension::DOLocalRotateX(transform, *rotX, duration, false));
        if (rotY)
            tag(TweenRotateExtension::DOLocalRotateY(transform, *rotY, duration, false));
        if (rotZ)
            tag(TweenRotateExtension::DOLocalRotateZ(transform, *rotZ, duration, false));
        if (scaleX)
            tag(TransformTweens::LocalScaleX(transform, *scaleX, duration));
        if (scaleY)
            tag(TransformTweens::LocalScaleY(transform, *scaleY, duration));
        if (scaleZ)
            tag(TransformTweens::LocalScaleZ(transform, *scaleZ, duration));
        // Without this return the lines below would set the end values at once, ahead of the
        // tweens.
        return;
    }
    transform.SetLocalPosition(Replace(transform.LocalPosition(), posX, posY, posZ));
    transform.SetLocalEulerAngles(Replace(transform.LocalEulerAngles(), rotX, rotY, rotZ));
    transform.SetLocalScale(Replace(transform.LocalScale(), scaleX, scaleY, scaleZ));
}

std::string Extension::DeleteSpecialCharacters(std::string_view text)
{
    // These are all ASCII, and every byte of a multi-byte UTF-8 character is 0x80 or above, so
    // filtering byte by byte cannot split a character. "a:b?.ogg" becomes "ab.ogg".
    constexpr std::string_view special = "\\/:*?\"<>|";
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (special.find(c) == std::string_view::npos)
            kept += c;
    return kept;
}

void Extension::SetColor(Platform::Button& button, Platform::Color color)
{
    Platform::ColorBlock colors = button.Colors;
    colors.NormalColor = color;
    colors.HighlightedColor = color;
    button.Colors = colors;
    button.RefreshState(true);
}

Platform::Color Extension::SetAlpha(Platform::Color color, float alpha)
{
    color.A = alpha;
    return color;
}

glm::vec2 Extension::SetX(glm::vec2 vector, float x)
{
    vector.x = x;
    return vector;
}

glm::vec2 Extension::SetY(glm::vec2 vector, float y)
{
    vector.y = y;
    return vector;
}

glm::vec3 Extension::SetX(glm::vec3 vector, float x)
{
    vector.x = x;
    return vector;
}

glm::vec3 Extension::SetY(glm::vec3 vector, float y)
{
    vector.y = y;
    return vector;
}

glm::vec3 Extension::SetZ(glm::vec3 vector, float z)
{
    vector.z = z;
    return vector;
}

bool Extension::IsChinese(char16_t c)
{
    // A character beyond U+FFFF arrives as two surrogates (U+D800 to U+DFFF), both outside this
    // range, so ideographs up there do not count.
    return c >= 0x4E00 && c <= 0x9FA5;
}

bool Extension::HasChinese(std::string_view str)
{
    for (char16_t c : Platform::ToUtf16(str))
        if (IsChinese(c))
            return true;
    return false;
}

// Punctuation fails the test too: the ideographic full stop U+3002 lies below the range, so a
// sentence ending in it gives false.
bool Extension::AllChinese(std::string_view str)
{
    for (char16_t c : Platform::ToUtf16(str))
        if (!IsChinese(c))
            return false;
    return true;
}

bool Extension::IsInvalid(const Platform::NullableString& str)
{
    // Tested first, so that Value() is read only when there is a text.
    if (str.IsNull())
        return true;
    for (char16_t c : Platform::ToUtf16(str.Value()))
        if (!IsWhiteSpace(c))
            return false;
    return true;
}

}  // namespace Oskelt
