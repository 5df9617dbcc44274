#pragma once
// Small helpers shared by the engine's commands and the screens: the transform change behind
// every modify command, the cleaner of voice file names, and text, colour, vector and list
// helpers. Text is UTF-8; "Chinese" and "white space" are judged per UTF-16 unit, as the game's
// scripts and data count them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Routine.h"
#include "platform/Strings/NullableString.h"
#include "platform/Tween/EaseType.h"

namespace Platform {
class Button;
class Transform;
}  // namespace Platform

namespace Oskelt {

class Extension {
public:
    /// Changes the present values of a transform's local position, Euler angles and scale. With
    /// `duration` > 0 each present value gets its own tween (ease `easeType`, id `completeToken`,
    /// bound to the transform); otherwise they are set at once. Absent values are left alone.
    static void Modify(Platform::Transform& transform, Platform::EaseType easeType, float duration, int completeToken,
                       std::optional<float> posX = {}, std::optional<float> posY = {}, std::optional<float> posZ = {},
                       std::optional<float> rotX = {}, std::optional<float> rotY = {}, std::optional<float> rotZ = {},
                       std::optional<float> scaleX = {}, std::optional<float> scaleY = {},
                       std::optional<float> scaleZ = {});

    /// `text` without any of \ / : * ? " < > | (the characters file names may not hold).
    static std::string DeleteSpecialCharacters(std::string_view text);

    /// Gives the button's normal and highlighted tints `color`; its other tints, multiplier and
    /// fade time stay. The button shows the new tint at once.
    static void SetColor(Platform::Button& button, Platform::Color color);

    /// True for no list or an empty one.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list)
    {
        return !list || list->empty();
    }
    /// True for no list or an empty one.
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& list)
    {
        return !list || list->empty();
    }

    /// `color` with its alpha replaced.
    static Platform::Color SetAlpha(Platform::Color color, float alpha);
    /// `vector` with x replaced.
    static glm::vec2 SetX(glm::vec2 vector, float x);
    /// `vector` with y replaced.
    static glm::vec2 SetY(glm::vec2 vector, float y);
    /// `vector` with x replaced.
    static glm::vec3 SetX(glm::vec3 vector, float x);
    /// `vector` with y replaced.
    static glm::vec3 SetY(glm::vec3 vector, float y);
    /// `vector` with z replaced.
    static glm::vec3 SetZ(glm::vec3 vector, float z);

    /// Waits in a routine for a platform asynchronous operation (anything with IsDone(): an asset
    /// load, a file read, an image operation; held by value or by shared pointer); `co_await`
    /// gives its done flag once the platform reports it done.
    template <class Operation>
    static auto ToTask(Operation operation);

    /// True for the UTF-16 units U+4E00 to U+9FA5.
    static bool IsChinese(char16_t c);
    /// True when some UTF-16 unit of `str` is Chinese.
    static bool HasChinese(std::string_view str);
    /// True when every UTF-16 unit of `str` is Chinese (so true for an empty text).
    static bool AllChinese(std::string_view str);
    /// True for no text, an empty text or white space only.
    static bool IsInvalid(const Platform::NullableString& str);
    /// The opposite of IsInvalid.
    static bool IsValid(const Platform::NullableString& str) { return !IsInvalid(str); }

private:
    template <class Operation>
    static bool IsDone(Operation& operation)
    {
        if constexpr (requires { operation->IsDone(); })
            return operation->IsDone();
        else
            return operation.IsDone();
    }
};

/// What ToTask gives: a wait that resumes once the operation is done, with its done flag.
struct OperationWait : Platform::WaitAwaiter {
    std::function<bool()> Done;
    bool await_resume() const { return Done(); }
};

template <class Operation>
auto Extension::ToTask(Operation operation)
{
    auto held = std::make_shared<Operation>(std::move(operation));
    auto done = [held] { return IsDone(*held); };
    OperationWait wait;
    wait.Request = Platform::WaitRequest{Platform::WaitKind::Condition, 0, done};
    wait.Done = done;
    return wait;
}

}  // namespace Oskelt
