/*
 * Keeps a registry of canvases, finds the outermost one above a canvas and fits a canvas to the
 * screen. FitToScreen stores the screen size that CanvasToScreen later reads. A new scale factor
 * affects CanvasToScreen at once, but the rect only at the next FitToScreen.
 */
#include "platform/UI/Canvas.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Core/GameObject.h"
#include "platform/UI/RectTransform.h"

namespace Platform {
namespace {

std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Incremented before use, so the first serial is 1.
uint64_t g_NextSerial = 0;

}  // namespace

Canvas::Canvas() : m_Serial(++g_NextSerial)
{
    Registry().push_back(this);
}

Canvas::~Canvas()
{
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All()
{
    // This is the live list: creating or destroying a canvas while iterating it invalidates the
    // iterators.
    return Registry();
}

void Canvas::SetScaleFactor(float factor)
{
    // Zero, negative and NaN factors are ignored, as FitToScreen divides by this value.
    if (factor > 0)
        m_ScaleFactor = factor;
}

bool Canvas::IsRootCanvas() const
{
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent())
        if (at->GetGameObject().GetComponent<Canvas>())
            return false;
    return true;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    // Climbs to the top without stopping at the first hit, so the outermost canvas wins.
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent())
        if (auto* canvas = at->GetGameObject().GetComponent<Canvas>())
            root = canvas;
    return root;
}

RectTransform* Canvas::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void Canvas::FitToScreen(glm::vec2 screenSize)
{
    m_ScreenSize = screenSize;
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    // A 1920x1080 screen at factor 2 gives 960x540 units, which the local scale of 2 brings back
    // to full size.
    const glm::vec2 size = screenSize / m_ScaleFactor;
    if (rect->AnchorMin() != glm::vec2(0) || rect->AnchorMax() != glm::vec2(0))
        rect->SetAnchors({0, 0}, {0, 0});
    if (rect->Pivot() != glm::vec2(0.5f))
        rect->SetPivot({0.5f, 0.5f});
    if (rect->SizeDelta() != size)
        rect->SetSizeDelta(size);
    if (rect->AnchoredPosition() != screenSize * 0.5f)
        rect->SetAnchoredPosition(screenSize * 0.5f);
    const glm::vec3 scale{m_ScaleFactor, m_ScaleFactor, 1};
    if (rect->LocalScale() != scale)
        rect->SetLocalScale(scale);
    if (rect->LocalRotation() != glm::quat(1, 0, 0, 0))
        rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

glm::mat4 Canvas::CanvasToScreen() const
{
    // Points are scaled first, then moved: there, (100, 0) becomes (1160, 540).
    glm::mat4 matrix = glm::translate(glm::mat4(1), glm::vec3(m_ScreenSize * 0.5f, 0));
    return glm::scale(matrix, glm::vec3(m_ScaleFactor, m_ScaleFactor, 1));
}

}  // namespace Platform
