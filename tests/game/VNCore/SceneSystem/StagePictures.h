#pragma once
// Pictures made in code for the pixel tests and the composed sample: a classroom, a corridor at
// dusk, two figures in their own colours and a photograph.

#include <algorithm>
#include <cmath>

#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

namespace StageTest {

inline Platform::Color32 Mix(Platform::Color32 a, Platform::Color32 b, float t)
{
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B), channel(a.A, b.A)};
}

/// A morning classroom, 960 × 540: windows on a cream wall, a blackboard, a wooden floor.
inline Platform::Color32 Classroom(int x, int y)
{
    const float v = y / 540.0f;
    if (v < 0.3f)
        return Mix({150, 110, 70, 255}, {185, 140, 95, 255}, v / 0.3f);
    if (x > 80 && x < 420 && v > 0.45f && v < 0.8f)
        return {40, 80, 60, 255};
    if (x > 560 && x < 900 && v > 0.42f && v < 0.88f) {
        const bool frame = (x - 560) % 113 < 6 || std::abs(v - 0.65f) < 0.01f;
        return frame ? Platform::Color32{240, 240, 235, 255} : Mix({140, 200, 245, 255}, {200, 230, 250, 255}, v);
    }
    return {235, 225, 200, 255};
}

/// A corridor at dusk, 960 × 540: orange light falling on a long wall.
inline Platform::Color32 Corridor(int x, int y)
{
    const float u = x / 960.0f, v = y / 540.0f;
    if (v < 0.25f)
        return {90, 70, 80, 255};
    if (std::fmod(u * 6, 1.0f) < 0.45f && v > 0.4f && v < 0.85f)
        return Mix({250, 150, 80, 255}, {255, 200, 120, 255}, v);
    return Mix({120, 90, 110, 255}, {170, 120, 120, 255}, v);
}

/// A figure, 120 × 240 with a clear surround: a body in `coat`, a head, dark hair.
inline std::function<Platform::Color32(int, int)> Figure(Platform::Color32 coat)
{
    return [coat](int x, int y) -> Platform::Color32 {
        const float dx = x - 60.0f, head = std::hypot(dx, y - 200.0f);
        if (head < 26)
            return y > 206 && head > 10 ? Platform::Color32{50, 35, 30, 255} : Platform::Color32{250, 220, 195, 255};
        const float halfWidth = 22 + (170 - y) * 0.12f;
        if (y < 172 && y > 0 && std::abs(dx) < halfWidth)
            return coat;
        return {0, 0, 0, 0};
    };
}

/// A photograph, 300 × 200: a white border around a green field under a blue sky.
inline Platform::Color32 Photo(int x, int y)
{
    if (x < 10 || x > 289 || y < 10 || y > 189)
        return {250, 250, 250, 255};
    return y < 90 ? Platform::Color32{90, 170, 80, 255} : Platform::Color32{110, 170, 240, 255};
}

/// Adds every picture above under the paths the sample uses.
inline void AddSamplePictures(PictureRoot& pictures)
{
    pictures.Add("BackGround/教室/早", 960, 540, Classroom);
    pictures.Add("BackGround/走廊/傍晚", 960, 540, Corridor);
    pictures.Add("Image/举范文/01", 300, 200, Photo);
    pictures.Add("Character/Corvel/普通", 120, 240, Figure({60, 90, 170, 255}));
    pictures.Add("Character/Corvel/微笑", 120, 240, Figure({80, 130, 210, 255}));
    pictures.Add("Character/Serrin/普通", 120, 240, Figure({190, 60, 70, 255}));
    pictures.Add("Character/Serrin/开心", 120, 240, Figure({230, 110, 120, 255}));
}

}  // namespace StageTest
