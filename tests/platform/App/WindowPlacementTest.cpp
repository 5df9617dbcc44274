/*
 * Runs PlaceWindow over a table of wanted sizes, usable screen areas and border widths, and
 * compares the rectangle it returns. A window that fits keeps its size and is centred; one that
 * does not is scaled down with its shape kept until its whole frame fits.
 */
#include "platform/App/WindowPlacement.h"

#include <gtest/gtest.h>

#include <string>

using Platform::PlaceWindow;
using Platform::ScreenRect;
using Platform::WindowBorders;

namespace {

struct PlacementCase {
    std::string Name;
    glm::ivec2 Wanted;
    ScreenRect Usable;
    WindowBorders Borders;
    ScreenRect Expected;
};

}  // namespace

TEST(WindowPlacement, AWindowKeepsItsSizeWhereItFitsAndShrinksToTheUsableAreaKeepingItsShape)
{
    // In the shrinking case with borders, 1080 less 30 and 2 leaves a height of 1048, and 1920 *
    // 1048 / 1080 gives a width of 1863. The frame is then 1867 wide, so its left edge is at (1920
    // - 1867) / 2 = 26, and the content starts 2 further in, at 28.
    const PlacementCase cases[] = {
        {"fills a screen of its own size", {1920, 1080}, {{0, 0}, {1920, 1080}}, {}, {{0, 0}, {1920, 1080}}},
        {"a smaller window is centred", {1280, 720}, {{0, 0}, {1920, 1080}}, {}, {{320, 180}, {1280, 720}}},
        {"taller than a laptop screen: the height sets the scale", {1920, 1080}, {{0, 0}, {1366, 768}}, {},
         {{0, 0}, {1365, 768}}},
        {"a 4K window on a 1080 screen", {3840, 2160}, {{0, 0}, {1920, 1080}}, {}, {{0, 0}, {1920, 1080}}},
        {"wider than a 4:3 screen: the width sets the scale", {1920, 1080}, {{0, 0}, {1024, 768}}, {},
         {{0, 96}, {1024, 576}}},
        {"a panel at the top: centred below it", {1280, 720}, {{0, 40}, {1920, 1040}}, {},
         {{320, 200}, {1280, 720}}},
        {"on a second display to the right", {1280, 720}, {{1920, 0}, {1920, 1080}}, {},
         {{2240, 180}, {1280, 720}}},
        {"decorations count: the whole frame fits and is centred", {1920, 1080}, {{0, 0}, {1920, 1080}},
         {30, 2, 2, 2}, {{28, 30}, {1863, 1048}}},
        {"decorations around a window that fits", {1280, 720}, {{0, 0}, {1920, 1080}}, {30, 2, 2, 2},
         {{320, 194}, {1280, 720}}},
        {"no usable area known: the size as asked", {1920, 1080}, {}, {}, {{0, 0}, {1920, 1080}}},
    };
    for (const PlacementCase& c : cases) {
        const ScreenRect placed = PlaceWindow(c.Wanted, c.Usable, c.Borders);
        EXPECT_EQ(placed.Size, c.Expected.Size) << c.Name;
        EXPECT_EQ(placed.Position, c.Expected.Position) << c.Name;
    }
}
