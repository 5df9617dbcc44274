#pragma once
// Small builders the screens' builder functions share: rectangles, panels, labels, buttons and
// root canvases laid out in the game's reference resolution (2400 x 1350 canvas units).

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Text/TextLayout.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class Image;
class Sprite;
class InputField;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;
class ScrollViewEx;

namespace UiFactory {

/// The layout every screen is made for.
inline constexpr glm::vec2 c_ReferenceSize{2400, 1350};

/// A root canvas scaled from the reference resolution, drawn at `sortOrder`.
Platform::Canvas* RootCanvas(const std::string& name, int sortOrder, Platform::Transform* parent = nullptr);
/// A rectangle of `size` at `position` from the parent's centre.
Platform::RectTransform* Rect(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size);
/// A rectangle that fills its parent.
Platform::RectTransform* Stretch(const std::string& name, Platform::Transform* parent);
/// A plain coloured rectangle.
Platform::Image* Panel(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                       Platform::Color color);
/// A plain coloured rectangle that lets the pointer through (bars, markers, frames).
Platform::Image* Decoration(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                            Platform::Color color);
/// A coloured image that fills its parent and lets the pointer through (shades, backgrounds).
Platform::Image* Backdrop(const std::string& name, Platform::Transform* parent, Platform::Color color);
/// A label; it lets the pointer through.
Platform::Text* Label(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, Platform::Color color,
                      Platform::HorizontalAlignment alignment = Platform::HorizontalAlignment::Center,
                      Platform::VerticalAlignment vertical = Platform::VerticalAlignment::Middle);
/// A button on a coloured rectangle with a centred caption in `captionColor` (the caption is the
/// rectangle's first label; an empty caption makes none).
ButtonEx* Button(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                 Platform::Color color, const std::string& caption, float fontSize = 40,
                 Platform::Color captionColor = {1, 1, 1, 1});
/// A single-line text field on a light rectangle.
Platform::InputField* Field(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                            float fontSize, const std::string& placeholder);
/// A vertical scroll view of `size` whose content (returned through `content`) hangs from its top edge.
ScrollViewEx* VerticalScroll(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                             Platform::RectTransform*& content);
/// A canvas group on the object of `rect`.
Platform::CanvasGroup* Group(Platform::RectTransform& rect, float alpha = 1);
/// The picture at resource path `path` through the sprite cache; none (logged once) when missing.
std::shared_ptr<Platform::Sprite> Picture(const std::string& path);
/// A colour from 0-255 channels.
constexpr Platform::Color Rgb(int r, int g, int b, int a = 255)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace UiFactory
}  // namespace Oskelt
