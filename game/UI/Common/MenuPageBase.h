#pragma once
// Base of the menu's pages and sub-pages: the same 0.35-second fade in and out, and three hooks.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
}  // namespace Platform

namespace Oskelt {

class MenuPageBase : public Platform::Component {
public:
    /// Seconds of a page fade.
    static constexpr float c_FadeDuration = 0.35f;

    /// The page's alpha (scene data).
    Platform::Ref<Platform::CanvasGroup> m_PageCanvasGroup;
    /// The page's root (scene data).
    Platform::Ref<Platform::GameObject> m_PageObject;

    /// Called once by the page's owner after the menu has woken.
    virtual void OnPageInit() {}
    /// Shows the page: OnPageOpen, then a fade-in.
    void OpenPage();
    /// Hides the page: OnPageClose, then a fade-out, after which the root is deactivated.
    void ClosePage();

protected:
    virtual void OnPageOpen() {}
    virtual void OnPageClose() {}
};

}  // namespace Oskelt
