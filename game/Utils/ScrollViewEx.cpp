/*
 * Lets the base scroll view handle each event before OnInput is raised, so listeners run after the
 * base handler has returned.
 */
#include "game/Utils/ScrollViewEx.h"

namespace Oskelt {

void ScrollViewEx::OnBeginDrag(Platform::PointerEventData& eventData)
{
    ScrollView::OnBeginDrag(eventData);
    OnInput.RaiseGuarded("ScrollViewEx input");
}

void ScrollViewEx::OnDrag(Platform::PointerEventData& eventData)
{
    ScrollView::OnDrag(eventData);
    OnInput.RaiseGuarded("ScrollViewEx input");
}

void ScrollViewEx::OnScroll(Platform::PointerEventData& eventData)
{
    ScrollView::OnScroll(eventData);
    OnInput.RaiseGuarded("ScrollViewEx input");
}

void ScrollViewEx::AddPosY(float deltaY)
{
    // Both shift by the same amount, so after a move of 50 their distances from the content are
    // unchanged.
    ContentStartPosition().y += deltaY;
    PreviousPosition().y += deltaY;
}

}  // namespace Oskelt
