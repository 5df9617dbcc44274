#pragma once
// KeyManager, a debug component: every key that goes down is answered with a message box that
// names it ("你刚刚按了" + name + "对吧？"). Keys are walked in ascending code order; a left click
// in the same frame ends the walk, so it and the keys after it are not reported.

#include <functional>

#include "game/UI/Common/PopupWindowData.h"
#include "platform/Core/Component.h"

namespace Oskelt {

class KeyManager : public Platform::Component {
public:
    /// How a message box is shown (the message-box screen's ShowPopupWindow; a fake in tests).
    using PopupPresenter = std::function<void(PopupWindowData)>;
    /// Installs the message-box seam (null: none; the boxes are then only logged).
    static void SetPopupPresenter(PopupPresenter presenter);

protected:
    void Update() override;
};

}  // namespace Oskelt
