#pragma once
// The toolkit's scroll view, reporting every hand-made scroll (a drag start, a drag step, a
// wheel turn) through OnInput, and letting its owner shift the start of a running drag after
// moving the content itself.

#include "platform/Core/Event.h"
#include "platform/UI/ScrollView.h"

namespace Oskelt {

class ScrollViewEx : public Platform::ScrollView {
public:
    /// Raised after the scroll view has handled a drag start, a drag step or a wheel turn.
    Platform::Event<> OnInput;

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnScroll(Platform::PointerEventData& eventData) override;

    /// Adds `deltaY` to the content position recorded when the current drag began, so that a
    /// drag in progress goes on from where the content now is after its owner moved it by `deltaY`;
    /// the move is not taken for the drag's speed either.
    void AddPosY(float deltaY);
};

}  // namespace Oskelt
