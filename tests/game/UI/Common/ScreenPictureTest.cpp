/*
 * Checks the factor by which a picture may be reduced and still cover the screen, and that the
 * screen size reads as zero without an application, a value for which the factor stays 1.
 */
#include "game/UI/Common/ScreenPicture.h"

#include <gtest/gtest.h>

TEST(ScreenPicture, APictureIsReducedOnlyToTheLargerSideTheScreenNeeds)
{
    // The larger of the two side ratios wins, capped at 1: for 2400 x 1350 on 2100 x 1080 they are
    // 0.875 and 0.8, so 0.875 is expected.
    const struct {
        const char* Name;
        glm::ivec2 Picture, Screen;
        float Scale;
    } cases[] = {
        {"the title's backdrop at 1920 x 1080", {2400, 1350}, {1920, 1080}, 0.8f},
        {"a banner's share of 1920 x 1080", {800, 450}, {640, 360}, 0.8f},
        {"a wider screen keeps the width", {2400, 1350}, {2560, 1080}, 1.0f},
        {"an ultra-wide screen of the same height", {2400, 1350}, {2100, 1080}, 0.875f},
        {"a tall screen keeps the height", {2400, 1350}, {1080, 1200}, 1200.0f / 1350.0f},
        {"never enlarged", {800, 450}, {3840, 2160}, 1.0f},
        {"no screen known: kept whole", {2400, 1350}, {0, 0}, 1.0f},
        {"no size read: kept whole", {0, 0}, {1920, 1080}, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Oskelt::ScreenFillingScale(c.Picture, c.Screen), c.Scale) << c.Name;
}

TEST(ScreenPicture, WithoutAnApplicationTheScreenIsUnknown)
{
    EXPECT_EQ(Oskelt::LargestScreenSize(), glm::ivec2(0, 0));
}
