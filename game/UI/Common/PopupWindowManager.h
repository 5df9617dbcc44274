#pragma once
// Opens the game's message boxes: each call makes one more box, above the boxes already open,
// under the parent of the scene data. While it lives it is the game's one way of showing a
// message box (the quit prompt of the back/cancel stack and the debug key boxes go through it).

#include <functional>

#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/PopupWindowData.h"
#include "game/Utils/ComponentSingleton.h"
#include "platform/Core/Object.h"

namespace Platform {
class RectTransform;
class Transform;
}  // namespace Platform

namespace Oskelt {

class PopupWindow;

class PopupWindowManager : public ComponentSingleton<PopupWindowManager>, public IPopupWindowPresenter {
public:
    /// Makes one box under the given parent (the box template of the scene data).
    using Template = std::function<PopupWindow*(Platform::Transform* parent)>;

    /// The parent under which boxes are made (scene data).
    Platform::Ref<Platform::RectTransform> PopupWindowParent;
    /// The template of one box (scene data).
    Template PopupWindowTemplate;

    /// Makes a new box above any open ones and shows `popupWindowData` in it.
    void ShowPopupWindow(PopupWindowData popupWindowData) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

}  // namespace Oskelt
