#pragma once
// The small widgets the story panels (backlog, phone, quiz) are built from, in one palette:
// deep night blue panels, the accent violet, soft white text. Positions and sizes are layout
// units at the 2400 × 1350 reference size, from the parent's centre.

#include <string>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/UI/Text.h"

namespace Platform {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace Platform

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
/// A plate with a label that takes clicks, with a button of type T on it.
template <class T>
T* LabelButton(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
               const std::string& label, float fontSize = 34);

}  // namespace Oskelt::PanelWidgets

#include "game/UI/Scene/GameplayScene/PanelWidgets.inl"
