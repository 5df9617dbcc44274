#pragma once
// Clips everything drawn below it to its rectangle (as it lies on the screen; a turned mask clips
// to the box around it), and the pointer cannot hit anything below it outside that rectangle.
// Masks inside masks clip to the overlap. Disabled, it clips nothing.

#include "platform/Core/Component.h"

namespace Platform {

class RectMask : public Component {
public:
    ~RectMask() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const GameObject* m_RegisteredOn = nullptr;
};

}  // namespace Platform
