#pragma once
// Fixtures of the rendering tests: a runtime for scene objects with either the recording device
// (logic tests) or a small offscreen GL window and its device (pixel tests), and pixel helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Runtime.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Render/Texture2D.h"
#include "tests/Support/HeadlessGl.h"

namespace RenderTest {

/// Puts the shared rendering state back to a clean start.
inline void ResetRenderState()
{
    Platform::ShaderGlobals::Reset();
    Platform::RenderTexture::SetActive(nullptr);
    Platform::RenderTexturePool::Shared().Trim();
}

/// A runtime and the recording device as the current device.
class RecordingTest : public testing::Test {
protected:
    RecordingTest()
    {
        ResetRenderState();
        Platform::IRenderDevice::SetCurrent(&Device);
    }
    ~RecordingTest() override
    {
        Platform::RenderTexturePool::Shared().Trim();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device;
};

/// A runtime, an offscreen GL window of `ScreenSize` and its device as the current device.
class GlTest : public testing::Test {
protected:
    static constexpr glm::ivec2 ScreenSize{64, 36};

    GlTest()
    {
        ResetRenderState();
        Gl.emplace(ScreenSize, "render test");
    }
    ~GlTest() override
    {
        Gl.reset();
    }

    Platform::Runtime Core;
    std::optional<TestSupport::HeadlessGl> Gl;
};

/// Every pixel of a render texture (RGBA, straight alpha, bottom row first).
inline std::vector<Platform::Color32> ReadBack(Platform::RenderTexture& target)
{
    Platform::RenderTexture* previous = Platform::RenderTexture::Active();
    Platform::RenderTexture::SetActive(&target);
    Platform::Texture2D copy(target.Width(), target.Height());
    copy.ReadPixels({0, 0, target.Width(), target.Height()}, 0, 0);
    Platform::RenderTexture::SetActive(previous);
    return copy.GetPixels32();
}

/// The raw (premultiplied) pixels of the recording device's copy of a texture.
inline Platform::Color32 RawPixel(Platform::RecordingRenderDevice& device, const Platform::Texture& texture, int x, int y)
{
    const auto& pixels = device.Pixels(texture.NativeHandle());
    const size_t i = (static_cast<size_t>(y) * texture.Width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

/// A readable texture of one colour, applied.
inline std::shared_ptr<Platform::Texture2D> SolidTexture(int width, int height, Platform::Color32 color)
{
    auto texture = std::make_shared<Platform::Texture2D>(width, height);
    texture->SetPixels32(std::vector<Platform::Color32>(static_cast<size_t>(width) * height, color));
    texture->Apply();
    return texture;
}

/// True when every channel is within `tolerance`.
inline bool Near(Platform::Color32 a, Platform::Color32 b, int tolerance = 2)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance &&
           std::abs(a.A - b.A) <= tolerance;
}

/// "(r, g, b, a)" for messages.
inline std::string Show(Platform::Color32 c)
{
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ", " +
           std::to_string(c.A) + ")";
}

}  // namespace RenderTest

namespace Platform {
/// Lets gtest print pixels.
inline void PrintTo(Color32 c, std::ostream* out)
{
    *out << RenderTest::Show(c);
}
}  // namespace Platform
