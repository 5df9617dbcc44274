#pragma once
// Fixtures of the text tests: the system's fonts, a text in the built-in font, and a small
// offscreen GL window for the pixel test.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/Core/Runtime.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Text/FontAsset.h"
#include "platform/Text/RichText.h"
#include "platform/Text/SystemFonts.h"
#include "tests/Support/HeadlessGl.h"

namespace TextTest {

/// The built-in font; the test stops when the system has none.
inline std::shared_ptr<Platform::FontAsset> RequireBuiltIn()
{
    const std::shared_ptr<Platform::FontAsset>& font = Platform::FontAsset::BuiltIn();
    if (!font)
        ADD_FAILURE() << "the built-in Chinese font (fonts-wqy-microhei) is not installed";
    return font;
}

/// A fresh font (own atlases, nothing cached) from the built-in font's file.
inline std::shared_ptr<Platform::FontAsset> FreshBuiltInCopy()
{
    const Platform::FontFileLocation location = Platform::BuiltInCjkFontLocation();
    std::optional<std::vector<uint8_t>> bytes = Platform::ReadFontFile(location.Path);
    if (!bytes)
        return nullptr;
    Platform::FontAssetCreationSettings settings;
    settings.FaceIndex = location.FaceIndex;
    return Platform::FontAsset::CreateFontAsset(std::move(*bytes), settings);
}

/// A Latin-only font of the system (DejaVu Sans, installed by scripts/deps), or none when it is missing.
inline std::shared_ptr<Platform::FontAsset> LatinOnlyFont()
{
    std::optional<Platform::FontFileLocation> location = Platform::FindSystemFont("DejaVu Sans");
    if (!location || location->Path.find("DejaVu") == std::string::npos)
        return nullptr;
    std::optional<std::vector<uint8_t>> bytes = Platform::ReadFontFile(location->Path);
    if (!bytes)
        return nullptr;
    std::shared_ptr<Platform::FontAsset> font = Platform::FontAsset::CreateFontAsset(std::move(*bytes));
    if (!font || font->HasCharacter(U'中'))
        return nullptr;
    return font;
}

/// A runtime, an offscreen GL window and its device as the current device.
class GlTest : public testing::Test {
protected:
    GlTest()
    {
        Platform::ShaderGlobals::Reset();
        Platform::RenderTexture::SetActive(nullptr);
        Gl.emplace(glm::ivec2{64, 36}, "text test");
    }
    ~GlTest() override
    {
        Platform::RenderTexture::SetActive(nullptr);
        Gl.reset();
    }

    Platform::Runtime Core;
    std::optional<TestSupport::HeadlessGl> Gl;
};

}  // namespace TextTest
