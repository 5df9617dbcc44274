#pragma once
// Stands in for a control whose feature is not built yet: its click shows a fixed message box.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Button;
}

namespace Oskelt {

class ToDoButton : public Platform::Component {
public:
    /// The button (the one on the same object when not set).
    Platform::Ref<Platform::Button> m_Button;

    /// Shows "这个功能还没做完喵~".
    void OnButtonClick();

protected:
    void Start() override;
};

}  // namespace Oskelt
