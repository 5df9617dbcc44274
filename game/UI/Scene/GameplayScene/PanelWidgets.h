#pragma once
// The small widgets the story panels (backlog, phone, quiz) are built from, in one palette:
// deep night blue panels, the accent violet, soft white text; the screens' shared builders
// (UiFactory) under names that say what the panels use them for. Positions and sizes are layout
// units at the 2400 × 1350 reference size, from the parent's centre.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/UI/Text.h"

namespace Platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Oskelt {
class ScrollViewEx;
}

namespace Oskelt::PanelWidgets {

inline const Platform::Color c_Panel{0.07f, 0.06f, 0.15f, 0.94f};
inline const Platform::Color c_Accent{0x60 / 255.0f, 0x22 / 255.0f, 0xFF / 255.0f, 1.0f};
inline const Platform::Color c_Text{0.97f, 0.96f, 1.0f, 1.0f};
inline const Platform::Color c_SoftText{0.80f, 0.77f, 0.96f, 1.0f};
inline const Platform::Color c_Button{1.0f, 1.0f, 1.0f, 0.12f};

/// An empty rectangle.
Platform::RectTransform* Rect(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size);
/// A rectangle stretched over its parent.
Platform::RectTransform* FullRect(const std::string& name, Platform::Transform* parent);
/// A flat image that takes no clicks.
Platform::Image* Image(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                       Platform::Color color);
/// A text that takes no clicks.
Platform::Text* Text(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                     const std::string& content, float fontSize, Platform::Color color,
                     Platform::HorizontalAlignment horizontal = Platform::HorizontalAlignment::Center,
                     Platform::VerticalAlignment vertical = Platform::VerticalAlignment::Middle);
/// A panel's root stretched over `parent`, with the canvas group it fades by, at opacity 0.
Platform::CanvasGroup* FadingRoot(const std::string& name, Platform::Transform* parent);
/// A shade of `color` over all of `parent` that takes the clicks meant for what lies below.
Platform::Image* Shade(Platform::Transform* parent, Platform::Color color);
/// The raw image over all of `parent` that shows the blurred capture of the screen behind a panel.
Platform::RawImage* BlurBackdrop(Platform::Transform* parent);
/// A vertical list: a masked viewport with a scroll view and its content, whose top edge is the
/// viewport's and which stretches across it.
struct ScrollList {
    ScrollViewEx* Scroll = nullptr;
    Platform::RectTransform* Content = nullptr;
};
ScrollList VerticalScrollList(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size);
/// A hidden, wrapping text used only to measure texts `width` wide.
Platform::Text* MeasureText(Platform::Transform* parent, float width, float fontSize);
/// Fades `group` to 0 (its running fades killed), then deactivates `root` and runs `afterHidden`;
/// without a group both happen at once.
void FadeOutThenHide(Platform::CanvasGroup* group, Platform::GameObject* root, float duration,
                     std::function<void()> afterHidden = {});
/// A plate with a label that takes clicks, with a button of type T on it.
template <class T>
T* LabelButton(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
               const std::string& label, float fontSize = 34);

}  // namespace Oskelt::PanelWidgets

#include "game/UI/Scene/GameplayScene/PanelWidgets.inl"
