/*
 * Chooses which run of messages the chat content holds, using heights alone. InitRenderStage sets
 * the first run, then Update grows or sheds each side by whole messages, and its caller applies
 * the returned changes to the scroll content.
 */
#include "game/UI/Scene/GameplayScene/Phone/ChatRenderWindow.h"

#include <algorithm>

namespace Oskelt {

void ChatRenderWindow::InitRenderStage(int e, const HeightOf& height)
{
    if (e < 0)
        return;
    EndTryRenderIndex = e;
    StartTryRenderIndex = e;
    float sum = height(e);
    // With 300-unit messages and e = 9 the sum runs 300, 600, 900, 1200, 1500, so the window
    // starts at message 5.
    while (sum <= c_InitHeight && StartTryRenderIndex > 0) {
        --StartTryRenderIndex;
        sum += height(StartTryRenderIndex);
    }
    UsingHeight = sum;
}

ChatRenderWindow::Change ChatRenderWindow::Update(float topToTop, int count, const HeightOf& height)
{
    Change change;
    if (count <= 0)
        return change;
    // Taken before the top changes: content added or shed above moves the scroll position equally,
    // so the amount below stays the same.
    const float bottomToBottom = BottomToBottom(topToTop);
    if (topToTop < c_GrowMargin && StartTryRenderIndex > 0)
        change.Dt = GrowTop(topToTop, height);
    else if (topToTop > c_ShrinkMargin)
        change.Dt = ShrinkTop(topToTop, count, height);
    if (bottomToBottom < c_GrowMargin && EndTryRenderIndex < count - 1)
        change.Db = GrowBottom(bottomToBottom, count, height);
    else if (bottomToBottom > c_ShrinkMargin)
        change.Db = ShrinkBottom(bottomToBottom, height);
    UsingHeight += change.Dt + change.Db;
    return change;
}

float ChatRenderWindow::GrowTop(float topToTop, const HeightOf& height)
{
    float sum = 0;
    // Decrements before measuring, so the caller must ensure StartTryRenderIndex is above 0.
    do {
        --StartTryRenderIndex;
        sum += height(StartTryRenderIndex);
    } while (sum <= c_GrowMargin - topToTop && StartTryRenderIndex > 0);
    return sum;
}

float ChatRenderWindow::ShrinkTop(float topToTop, int count, const HeightOf& height)
{
    float dropped = 0;
    for (int i = StartTryRenderIndex;; ++i) {
        // A shed that cannot stop between the two margins is not made.
        if (dropped > topToTop - c_GrowMargin)
            return 0;
        if (dropped > topToTop - c_ShrinkMargin || i >= count - 1) {
            StartTryRenderIndex = i;
            return -dropped;
        }
        dropped += height(i);
    }
}

float ChatRenderWindow::GrowBottom(float bottomToBottom, int count, const HeightOf& height)
{
    float sum = 0;
    // With 200 below and 120-unit messages, three are added: 120 and 240 do not exceed 300, but
    // 360 does.
    do {
        ++EndTryRenderIndex;
        sum += height(EndTryRenderIndex);
    } while (sum <= c_GrowMargin - bottomToBottom && EndTryRenderIndex < count - 1);
    return sum;
}

float ChatRenderWindow::ShrinkBottom(float bottomToBottom, const HeightOf& height)
{
    float dropped = 0;
    for (int i = EndTryRenderIndex;; --i) {
        // Message 0 is never shed.
        if (i <= 0 || dropped > bottomToBottom - c_ShrinkMargin) {
            EndTryRenderIndex = i;
            return -dropped;
        }
        dropped += height(i);
        if (dropped > bottomToBottom - c_GrowMargin)
            return 0;
    }
}

float ChatRenderWindow::JumpPosition(int index, int count, float topToTop, const HeightOf& height) const
{
    if (UsingHeight > c_ScreenHeight) {
        // Negative for a message taller than the view: at 1200 units it is -130, which moves the
        // position back to show the message's top.
        const float room = c_ScreenHeight - height(index);
        float sum = 0;
        for (int i = index + 1; i < count && sum <= room; ++i)
            sum += height(i);
        return topToTop + std::min(sum, room);
    }
    // A window this short begins at message 0, since InitRenderStage stops below its height limit
    // only there.
    float above = 0;
    for (int i = 0; i < index; ++i)
        above += height(i);
    return above;
}

}  // namespace Oskelt
