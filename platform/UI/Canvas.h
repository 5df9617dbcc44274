#pragma once
// The root of a screen-space UI: everything under it is drawn over the stage, in hierarchy order,
// and receives pointer events. Canvases are drawn by sort order (higher in front), then in the
// order they were created. Disabling the component hides its subtree and stops its events.
//
// A root canvas (one with no canvas above it) owns its rect transform: each UI frame it is sized
// to the screen divided by its scale factor (which a canvas scaler sets) and placed so that world
// space is screen pixels, origin bottom-left, y up. A canvas under another canvas is a part of
// that one: its own sort order is ignored, its enabled flag still hides its subtree.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/Core/Component.h"

namespace Platform {

class RectTransform;

class Canvas : public Component {
public:
    /// Pixels per unit of the reference sprites: a sprite of 100 pixels per unit shows at native size.
    static constexpr float c_ReferencePixelsPerUnit = 100;

    Canvas();
    ~Canvas() override;

    /// Drawing order among root canvases: higher is drawn later, in front, and hit first.
    int SortOrder() const { return m_SortOrder; }
    /// Sets the drawing order.
    void SetSortOrder(int order) { m_SortOrder = order; }

    /// Canvas units to screen pixels (1 without a scaler).
    float ScaleFactor() const { return m_ScaleFactor; }
    /// Sets the scale (a canvas scaler does this every UI frame); values of 0 or less are ignored.
    void SetScaleFactor(float factor);

    /// True when no enabled or disabled canvas lies above this one.
    bool IsRootCanvas() const;
    /// The root canvas this one belongs to (itself for a root).
    Canvas* RootCanvas();
    /// The canvas's rect transform, or null when its object has a plain transform.
    RectTransform* GetRectTransform() const;

    /// Sizes and places a root canvas for a screen of `screenSize` pixels.
    void FitToScreen(glm::vec2 screenSize);
    /// The screen size the canvas was last fitted to.
    glm::vec2 ScreenSize() const { return m_ScreenSize; }
    /// The matrix from the canvas object's own space to screen pixels.
    glm::mat4 CanvasToScreen() const;

    /// Order of creation, the tie-breaker between canvases of equal sort order.
    uint64_t Serial() const { return m_Serial; }
    /// Every canvas that exists.
    static const std::vector<Canvas*>& All();

private:
    int m_SortOrder = 0;
    float m_ScaleFactor = 1;
    glm::vec2 m_ScreenSize{0, 0};
    uint64_t m_Serial;
};

}  // namespace Platform
