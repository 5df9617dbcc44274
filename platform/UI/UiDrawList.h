#pragma once
// One UI frame's view of every canvas: the graphics to draw, back to front (root canvases by
// sort order, then creation; within a canvas in hierarchy order, an object before its
// children), each with its matrix to screen pixels, the alpha of the canvas groups above it and
// the screen rectangle its masks leave visible. Building it also fits the root canvases to the
// screen, applies their scalers, refreshes the rect transforms and runs the grid layouts, so
// events and drawing see the layout as it stands.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/UI/RectTransform.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;

struct UiElement {
    Graphic* Target = nullptr;
    /// The graphic's own space to screen pixels.
    glm::mat4 LocalToScreen{1};
    /// Product of the enabled canvas groups' alphas above (and on) the graphic's object.
    float GroupAlpha = 1;
    /// True when a mask limits the graphic to Clip (screen pixels).
    bool Clipped = false;
    UiRect Clip;
    /// False when a canvas group above lets the pointer pass.
    bool BlocksRaycasts = true;
};

class UiDrawList {
public:
    /// Walks every active, enabled root canvas for a screen of `screenSize` pixels.
    void Build(glm::vec2 screenSize);
    /// The graphics, back to front.
    const std::vector<UiElement>& Elements() const { return m_Elements; }
    /// The topmost graphic under `screenPoint` that the pointer can hit, or null.
    const UiElement* Raycast(glm::vec2 screenPoint) const;

    /// The active, enabled root canvases in drawing order.
    static std::vector<Canvas*> SortedRootCanvases();

private:
    struct State {
        glm::mat4 Matrix;
        float Alpha;
        bool Blocks;
        bool Clipped;
        UiRect Clip;
    };
    void Walk(Transform& node, const State& parent, bool isRoot);

    std::vector<UiElement> m_Elements;
    std::vector<const GameObject*> m_DisabledCanvases;
};

}  // namespace Platform
