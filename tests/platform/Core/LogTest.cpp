/*
 * Checks that a log capture receives all three levels and that captures nest: the inner one takes
 * its message alone, and once it goes out of scope the outer one receives again, ending with four
 * entries.
 */
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using Platform::Log;
using Platform::LogLevel;

TEST(Log, InjectedSinkReceivesEveryLevelAndIsRestored)
{
    {
        TestSupport::LogCapture capture;
        Log::Info("a");
        Log::Warning("b");
        Log::Error("c");
        ASSERT_EQ(capture.Entries.size(), 3u);
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "a"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "b"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "c"));
        {
            TestSupport::LogCapture inner;
            Log::Info("inner");
            EXPECT_EQ(inner.Entries.size(), 1u);
        }
        Log::Info("outer again");
        EXPECT_EQ(capture.Entries.size(), 4u);
    }
}
