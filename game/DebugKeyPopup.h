#pragma once
// KeyManager, a debug component: every key that goes down is answered with a message box that
// names it ("你刚刚按了" + name + "对吧？"). Keys are walked in ascending code order; a left click
// in the same frame ends the walk, so it and the keys after it are not reported. The boxes go
// through the current IPopupWindowPresenter.

#include "platform/Core/Component.h"

namespace Oskelt {

class KeyManager : public Platform::Component {
protected:
    void Update() override;
};

}  // namespace Oskelt
