#pragma once
// What the menu pages' builders share: the menu's colours and the making of a page object (a
// rectangle with its canvas group and the page component on it).

#include <string>

#include <glm/vec2.hpp>

#include "game/UI/Common/UiFactory.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt::MenuPageFactory {

/// Text on light panels.
inline constexpr Platform::Color c_Ink = UiFactory::Rgb(40, 34, 56);
/// Secondary text.
inline constexpr Platform::Color c_SoftInk = UiFactory::Rgb(110, 100, 140);
/// The menu's accent.
inline constexpr Platform::Color c_Accent = UiFactory::Rgb(96, 34, 255);

/// A page of type TPage on a rectangle of `size` at `position` under `parent`, transparent until opened.
template <class TPage>
TPage* MakePage(const std::string& name, Platform::RectTransform* parent, glm::vec2 position, glm::vec2 size)
{
    Platform::RectTransform* rect = UiFactory::Rect(name, parent, position, size);
    auto* page = rect->GetGameObject().AddComponent<TPage>();
    page->m_PageCanvasGroup = UiFactory::Group(*rect, 0);
    page->m_PageObject = &rect->GetGameObject();
    return page;
}

}  // namespace Oskelt::MenuPageFactory
