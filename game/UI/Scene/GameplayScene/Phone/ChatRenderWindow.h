#pragma once
// Which messages of a chat the chat view's content holds: a window of whole messages S … E
// (newest at the content's bottom edge) kept 500 to 1000 units beyond each edge of the 1070-unit
// view. It only counts: the view applies the changes to its scroll content.
//
// T (top to top) is how much content lies above the view, B (bottom to bottom) how much below:
// B = UsingHeight − T − 1070.

#include <functional>

namespace Oskelt {

class ChatRenderWindow {
public:
    /// Height of the chat's visible window.
    static constexpr float c_ScreenHeight = 1070;
    /// A side takes in messages when less than this lies beyond the view.
    static constexpr float c_GrowMargin = 500;
    /// A side sheds messages when more than this lies beyond the view.
    static constexpr float c_ShrinkMargin = 1000;
    /// The window's first fill stops at the message that takes it above this height.
    static constexpr float c_InitHeight = 1400;

    /// Height of message i.
    using HeightOf = std::function<float(int index)>;

    /// What one update changed above (Dt) and below (Db) the view.
    struct Change {
        float Dt = 0;
        float Db = 0;
    };

    /// The first message the content holds.
    int StartTryRenderIndex = 0;
    /// The last message the content holds.
    int EndTryRenderIndex = 0;
    /// The summed height of the messages S … E.
    float UsingHeight = c_InitHeight;

    /// Starts the window at message `e`, filled upwards; nothing for e < 0.
    void InitRenderStage(int e, const HeightOf& height);
    /// Grows or shrinks both sides for the scroll position `topToTop` in a chat of `count`
    /// messages, and adds the changes to UsingHeight.
    Change Update(float topToTop, int count, const HeightOf& height);
    /// How much is below the view for the scroll position `topToTop`.
    float BottomToBottom(float topToTop) const { return UsingHeight - topToTop - c_ScreenHeight; }
    /// The scroll position that leaves `bottomToBottom` below the view.
    float TopToTopFor(float bottomToBottom) const { return UsingHeight - c_ScreenHeight - bottomToBottom; }
    /// The scroll position after a jump to message `index` (the window already started there):
    /// `index` rises towards the top as far as later messages fill the space below it, or, in a
    /// window no taller than the view, stands at the top.
    float JumpPosition(int index, int count, float topToTop, const HeightOf& height) const;

private:
    float GrowTop(float topToTop, const HeightOf& height);
    float ShrinkTop(float topToTop, int count, const HeightOf& height);
    float GrowBottom(float bottomToBottom, int count, const HeightOf& height);
    float ShrinkBottom(float bottomToBottom, const HeightOf& height);
};

}  // namespace Oskelt
