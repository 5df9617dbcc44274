#pragma once
// One topic row of the help page's list.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class HelpButton : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> rectTransform;
    Platform::Ref<ButtonEx> targetButton;
    Platform::Ref<Platform::Text> titleText;
    /// A marker for new topics (not set by the help page).
    Platform::Ref<Platform::Image> newImage;
    /// The topic the row shows this frame.
    int Index = 0;
};

}  // namespace Oskelt
