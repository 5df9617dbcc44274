#pragma once

#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"

namespace Oskelt::PanelWidgets {

template <class T>
T* LabelButton(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
               const std::string& label, float fontSize)
{
    Platform::Image* plate = Image(name, parent, position, size, c_Button);
    plate->SetRaycastTarget(true);
    auto* button = plate->GetGameObject().template AddComponent<T>();
    Text("Label", &plate->GetTransform(), {0, 0}, size, label, fontSize, c_Text);
    button->SetTargetGraphic(plate);
    return button;
}

}  // namespace Oskelt::PanelWidgets
