/*
 * Flattens the canvas trees into one list of graphics, each with its screen matrix, alpha, clip
 * box and raycast flag. Build sorts the root canvases and walks each tree depth first, passing the
 * inherited state down by value so that siblings do not affect each other. The list is in
 * back-to-front order, which is why Raycast searches it from the end.
 */
#include "platform/UI/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/GridLayoutGroup.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/RectTransformUtility.h"
#include "platform/UI/UiRegistry.h"

namespace Platform {
namespace {

// The box is aligned to the screen axes, so it can be larger than a rotated rectangle: a square of
// side 2 turned by 45 degrees gives a box about 2.83 wide.
UiRect ScreenBox(const UiRect& rect, const glm::mat4& matrix)
{
    const glm::vec2 corners[4] = {rect.Min(), {rect.X, rect.Y + rect.Height}, rect.Max(), {rect.X + rect.Width, rect.Y}};
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const glm::vec2& corner : corners) {
        const glm::vec2 point(matrix * glm::vec4(corner, 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

UiRect Intersect(const UiRect& a, const UiRect& b)
{
    const glm::vec2 low = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 with 20 to 30
    // gives low 20 and high 20.
    const glm::vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::vector<Canvas*> UiDrawList::SortedRootCanvases()
{
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled() && !canvas->IsDestroyRequested() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // Lower sort orders come first and so lie beneath; the serial number settles ties, which
        // keeps the order the same from frame to frame.
        return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder() : a->Serial() < b->Serial();
    });
    return roots;
}

void UiDrawList::Build(glm::vec2 screenSize)
{
    m_Elements.clear();
    // Canvases inside other canvases hide their subtree while disabled.
    m_DisabledCanvases.clear();
    for (const Canvas* canvas : Canvas::All())
        if (!canvas->IsEnabled())
            m_DisabledCanvases.push_back(&canvas->GetGameObject());
    for (Canvas* canvas : SortedRootCanvases()) {
        // The scale factor is set before the canvas is fitted, and the matrix is read only after
        // both.
        if (auto* scaler = canvas->GetGameObject().GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
            canvas->SetScaleFactor(scaler->ScaleFactorFor(screenSize));
        canvas->FitToScreen(screenSize);
        State root{canvas->CanvasToScreen(), 1, true, false, {}};
        Walk(canvas->GetTransform(), root, true);
    }
}

void UiDrawList::Walk(Transform& node, const State& parent, bool isRoot)
{
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
        return;
    if (!isRoot && !m_DisabledCanvases.empty() &&
        std::find(m_DisabledCanvases.begin(), m_DisabledCanvases.end(), &object) != m_DisabledCanvases.end())
        return;
    State state = parent;
    auto* rect = dynamic_cast<RectTransform*>(&node);
    if (!isRoot) {
        if (rect)
            rect->RefreshIfStale();
        // The root skips this step because its matrix from CanvasToScreen is already the starting
        // state.
        state.Matrix = parent.Matrix * node.LocalMatrix();
    }

    if (const UiObjectParts* parts = UiRegistry::Find(&object)) {
        for (const CanvasGroup* group : parts->Groups) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. For raycasts one group that does
            // not block is enough to switch the whole subtree off.
            state.Alpha *= group->Alpha();
            state.Blocks = state.Blocks && group->BlocksRaycasts();
        }
        if (rect)
            for (Graphic* graphic : parts->Graphics)
                if (!graphic->IsDestroyRequested())
                    m_Elements.push_back({graphic, state.Matrix, state.Alpha, state.Clipped, state.Clip, state.Blocks});
        // Runs before the children are visited, so their matrices already contain the places the
        // grid gives them.
        for (GridLayoutGroup* grid : parts->Grids)
            grid->ApplyLayout();
        // Comes after the object's own graphics were added, so a mask clips its descendants but
        // not the graphics beside it. Nested masks narrow the clip further.
        if (rect && !parts->Masks.empty()) {
            const UiRect box = ScreenBox(rect->Rect(), state.Matrix);
            state.Clip = state.Clipped ? Intersect(state.Clip, box) : box;
            state.Clipped = true;
        }
    }
    for (Transform* child : node.Children())
        Walk(*child, state, false);
}

// The result points into m_Elements and is valid only until the next Build; null means nothing was
// hit.
const UiElement* UiDrawList::Raycast(glm::vec2 screenPoint) const
{
    for (auto it = m_Elements.rbegin(); it != m_Elements.rend(); ++it) {
        const UiElement& element = *it;
        if (!element.BlocksRaycasts || !element.Target->RaycastTarget())
            continue;
        // Parts hidden by a mask cannot be hit, and this cheap test comes before the conversion to
        // local space.
        if (element.Clipped && !element.Clip.Contains(screenPoint))
            continue;
        glm::vec2 local;
        if (RectTransformUtility::ScreenToLocal(element.LocalToScreen, screenPoint, local) &&
            element.Target->IsRaycastLocationValid(local))
            return &element;
    }
    return nullptr;
}

}  // namespace Platform
