// The chat window's arithmetic with made-up message heights: the first fill, growing and
// shrinking on both sides, the sheds it gives up, and the position of a jump.

#include <gtest/gtest.h>

#include <vector>

#include "game/UI/Scene/GameplayScene/Phone/ChatRenderWindow.h"

namespace {

using Oskelt::ChatRenderWindow;

std::vector<float> Heights(int count, float height, std::vector<std::pair<int, float>> exceptions = {})
{
    std::vector<float> heights(static_cast<std::size_t>(count), height);
    for (auto [index, value] : exceptions)
        heights[static_cast<std::size_t>(index)] = value;
    return heights;
}

TEST(ChatRenderWindowTest, TheFirstFillTakesTheNewestMessagesUpToTheOneThatPassesFourteenHundred)
{
    struct Case {
        const char* Name;
        std::vector<float> Heights;
        int Start;
        int ExpectS;
        float ExpectUsing;
    };
    const Case cases[] = {
        {"long chat", Heights(20, 100), 19, 5, 1500},
        {"short chat: all of it", Heights(3, 100), 2, 0, 300},
        {"from the middle", Heights(40, 100), 20, 6, 1500},
        {"one tall message alone", Heights(5, 100, {{4, 2000}}), 4, 4, 2000},
        {"the only message", Heights(1, 120), 0, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChatRenderWindow window;
        window.InitRenderStage(c.Start, [&](int i) { return c.Heights[static_cast<std::size_t>(i)]; });
        EXPECT_EQ(window.StartTryRenderIndex, c.ExpectS);
        EXPECT_EQ(window.EndTryRenderIndex, c.Start);
        EXPECT_FLOAT_EQ(window.UsingHeight, c.ExpectUsing);
    }
    ChatRenderWindow untouched;
    untouched.InitRenderStage(-1, [](int) { return 100.0f; });
    EXPECT_FLOAT_EQ(untouched.UsingHeight, ChatRenderWindow::c_InitHeight) << "an empty chat leaves the window alone";
}

TEST(ChatRenderWindowTest, EachSideGrowsOrShedsWholeMessagesWithinItsMargins)
{
    struct Case {
        const char* Name;
        std::vector<float> Heights;
        int S, E;
        float Using, TopToTop;
        int ExpectS, ExpectE;
        float ExpectDt, ExpectDb;
    };
    const Case cases[] = {
        // T = 430 < 500: one message above is enough to pass 500 − 430 = 70.
        {"grow top", Heights(20, 100), 5, 19, 1500, 430, 4, 19, 100, 0},
        // T = 0: messages above are added until their sum passes 500.
        {"grow top to the first message", Heights(20, 100), 3, 19, 1700, 0, 0, 19, 300, 0},
        // T = 2000: shed 11 messages (1100, past T − 1000 = 1000, within T − 500 = 1500).
        {"shrink top", Heights(40, 100), 0, 39, 4000, 2000, 11, 39, -1100, 0},
        // The first message alone is taller than T − 500: a shed could not stop in the margin.
        {"top shed given up", Heights(10, 100, {{0, 2000}}), 0, 9, 2900, 1200, 0, 9, 0, 0},
        // B = 4000 − 0 − 1070 = 2930: shed from the bottom down to 1930 … 2430.
        {"shrink bottom", Heights(40, 100), 0, 39, 4000, 0, 0, 19, 0, -2000},
        // B = 3200 − 930 − 1070 = 1200 and the newest message is 3000 tall: given up.
        {"bottom shed given up", Heights(10, 100, {{9, 3000}}), 7, 9, 3200, 930, 7, 9, 0, 0},
        // B = 1500 − 930 − 1070 = −500: messages below are taken until their sum passes 1000.
        {"grow bottom", Heights(30, 100), 5, 19, 1500, 930, 5, 29, 0, 1000},
        // Between the margins nothing changes.
        {"steady", Heights(40, 100), 10, 35, 2600, 700, 10, 35, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChatRenderWindow window;
        window.StartTryRenderIndex = c.S;
        window.EndTryRenderIndex = c.E;
        window.UsingHeight = c.Using;
        const auto change = window.Update(c.TopToTop, static_cast<int>(c.Heights.size()),
                                          [&](int i) { return c.Heights[static_cast<std::size_t>(i)]; });
        EXPECT_EQ(window.StartTryRenderIndex, c.ExpectS);
        EXPECT_EQ(window.EndTryRenderIndex, c.ExpectE);
        EXPECT_FLOAT_EQ(change.Dt, c.ExpectDt);
        EXPECT_FLOAT_EQ(change.Db, c.ExpectDb);
        EXPECT_FLOAT_EQ(window.UsingHeight, c.Using + c.ExpectDt + c.ExpectDb);
    }
}

TEST(ChatRenderWindowTest, AJumpRaisesTheMessageAsFarAsLaterOnesFillTheViewOrPutsItAtTheTop)
{
    const std::vector<float> heights = Heights(30, 100);
    const auto height = [&](int i) { return heights[static_cast<std::size_t>(i)]; };
    ChatRenderWindow window;
    window.InitRenderStage(10, height);  // messages 0 … 10, 1100 tall: taller than the view
    const float bottomPosition = window.TopToTopFor(0);
    EXPECT_FLOAT_EQ(bottomPosition, 30);
    // Later messages fill 970 of the view below message 10: it rises by 970 + … capped at 970.
    EXPECT_FLOAT_EQ(window.JumpPosition(10, 30, bottomPosition, height), bottomPosition + 970);
    // Near the end only two later messages exist: it rises by 200.
    window.InitRenderStage(27, height);
    EXPECT_FLOAT_EQ(window.JumpPosition(27, 30, window.TopToTopFor(0), height), window.TopToTopFor(0) + 200);

    ChatRenderWindow shortWindow;
    shortWindow.InitRenderStage(5, height);  // 600 tall: fits the view
    EXPECT_FLOAT_EQ(shortWindow.JumpPosition(5, 30, shortWindow.TopToTopFor(0), height), 500)
        << "a window no taller than the view puts the message at the top";
}

}  // namespace
