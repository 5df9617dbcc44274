#pragma once
// One entry of the title screen: a title in normal and bold weight, a description and a
// highlight that show while the pointer is over it, and the horizontal slide of its open and
// close animations.

#include <functional>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Tween/Tween.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class TitleButton : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> rectTransform;
    Platform::Ref<ButtonEx> targetButton;
    Platform::Ref<Platform::Image> targetImage;
    Platform::Ref<Platform::Image> lineImage;
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> titleTextBold;
    Platform::Ref<Platform::Text> descriptionText;
    /// Runs the open animation over the given seconds.
    std::function<void(float)> OpenAction;
    /// Runs the close animation over the given seconds.
    std::function<void(float)> CloseAction;
    /// The running slide.
    Platform::Tween PosTween;
};

}  // namespace Oskelt
