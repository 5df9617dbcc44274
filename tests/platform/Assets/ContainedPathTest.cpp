/*
 * Checks which strings count as a path that stays inside a base folder, through the predicate, the
 * throwing check and the joining function, which must agree on what is refused.
 */
#include "platform/Assets/ContainedPath.h"

#include <gtest/gtest.h>

#include <string>

using namespace Platform;

TEST(ContainedPath, AcceptsPlainRelativePathsAndRefusesEverythingThatCouldLeaveTheFolder)
{
    // Dots are refused only as a whole segment: "..a", "a.." and "..." are ordinary names, while
    // ".." between separators is not.
    const std::string accepted[] = {
        "BackGround/教室/早", "E01", "7", "Voice/E01/其他/12", "a.b/c.d", "..a", "a..", "...", "a b/c",
    };
    for (const auto& path : accepted) {
        EXPECT_TRUE(IsContainedPath(path)) << path;
        EXPECT_NO_THROW(CheckContainedPath(path)) << path;
    }

    // Empty segments are refused too, as in "a//b" and "a/". The last two entries pass an explicit
    // length, because a plain literal would end at the embedded null character.
    const std::string refused[] = {
        "", "/abs", "/", "..", "../x", "a/..", "a/../b", "a//b", "a/", "/a/b", ".", "./a", "a/./b",
        "a\\b", "..\\x", "C:\\Windows", std::string("a\0b", 3), std::string("\0", 1),
    };
    for (const auto& path : refused) {
        EXPECT_FALSE(IsContainedPath(path)) << path;
        EXPECT_THROW(CheckContainedPath(path), UnsafePathError) << path;
    }
}

TEST(ContainedPath, JoinsUnderTheBaseOrThrowsWithTheReason)
{
    EXPECT_EQ(ContainedPath("/data/root", "Archive/7"), std::filesystem::path("/data/root/Archive/7"));
    EXPECT_EQ(ContainedPath("/data/root", "BackGround/教室/早.png").filename().string(), "早.png");

    try {
        ContainedPath("/data/root", "../../etc/passwd");
        FAIL() << "no exception";
    } catch (const UnsafePathError& error) {
        EXPECT_EQ(error.Path(), "../../etc/passwd");
        EXPECT_NE(std::string(error.what()).find("\"../../etc/passwd\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(".."), std::string::npos) << error.what();
    }
}
