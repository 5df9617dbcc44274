#pragma once
// Settings for a whole subtree of the UI: an alpha that multiplies every graphic below (groups
// nest by multiplying), whether the controls below can be used, and whether the graphics below
// can be hit by the pointer. A disabled group has no effect.

#include "platform/Core/Component.h"

namespace Platform {

class CanvasGroup : public Component {
public:
    ~CanvasGroup() override;

    /// The opacity of the subtree, 0 to 1.
    float Alpha() const { return m_Alpha; }
    /// Sets the opacity (clamped to 0 … 1).
    void SetAlpha(float alpha);
    /// False makes every control below non-interactable.
    bool Interactable() const { return m_Interactable; }
    /// Sets whether the controls below can be used.
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// False lets the pointer pass through every graphic below.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    /// Sets whether the graphics below can be hit.
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const GameObject* m_RegisteredOn = nullptr;
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace Platform
