#pragma once
// Shared by the tween tests: a clean tween list around every test, and a float tween helper.

#include <gtest/gtest.h>

#include "platform/Tween/Tweens.h"

namespace TweenTest {

class Fixture : public ::testing::Test {
protected:
    void SetUp() override { Platform::Tweens::KillAll(); }
    void TearDown() override { Platform::Tweens::KillAll(); }

    /// Steps every tween by `seconds`, scaled and unscaled alike.
    static void Step(float seconds) { Platform::Tweens::Update(seconds, seconds); }
};

/// A linear tween of `value` to `end`.
inline Platform::Tween LinearTo(float& value, float end, float duration)
{
    return Platform::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Platform::EaseType::Linear);
}

}  // namespace TweenTest
