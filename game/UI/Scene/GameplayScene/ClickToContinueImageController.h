#pragma once
// The blinking marker at the end of the dialog text that shows the story waits for a click.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform

namespace Oskelt {

class ClickToContinueImageController : public Platform::Component {
public:
    /// The marker's rectangle, placed by the dialog box.
    Platform::Ref<Platform::RectTransform> TransformCache;
    /// The marker's object.
    Platform::Ref<Platform::GameObject> ObjectCache;

    /// Sets the marker picture (scene data).
    void SetImage(Platform::Image* image) { m_Image = image; }
    /// Shows the marker blinking (alpha 0 to 1 and back, 0.7 s each way) or hides it.
    void Set(bool show);

private:
    Platform::Ref<Platform::Image> m_Image;
};

}  // namespace Oskelt
