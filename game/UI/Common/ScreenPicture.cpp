#include "game/UI/Common/ScreenPicture.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/common.hpp>

#include "game/UI/Common/UiFactory.h"
#include "platform/App/Application.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"

namespace Oskelt {
namespace {

// The width and height in a PNG's header chunk, which follows the 8-byte signature; empty when
// the bytes are too short to hold one (the decoder then reports the damage).
glm::ivec2 PngSize(std::span<const uint8_t> png)
{
    if (png.size() < 24)
        return {0, 0};
    const auto bigEndian = [&](size_t at) {
        return static_cast<int>((uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) |
                                (uint32_t{png[at + 2]} << 8) | uint32_t{png[at + 3]});
    };
    return {bigEndian(16), bigEndian(20)};
}

}  // namespace

float ScreenFillingScale(glm::ivec2 pictureSize, glm::ivec2 screenSize)
{
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    const float scale = std::max(static_cast<float>(screenSize.x) / static_cast<float>(pictureSize.x),
                                 static_cast<float>(screenSize.y) / static_cast<float>(pictureSize.y));
    return std::min(scale, 1.0f);
}

glm::ivec2 LargestScreenSize()
{
    if (!Platform::Application::Exists())
        return {0, 0};
    const Platform::Application& application = Platform::Application::Current();
    // Full screen covers the desktop; a window may be set larger than a (made-up) desktop.
    return glm::max(application.ScreenSize(), application.Resolution());
}

std::shared_ptr<Platform::Sprite> LoadPictureForScreen(const std::string& path, glm::vec2 shownSize)
{
    try {
        const std::optional<std::vector<uint8_t>> bytes =
            Platform::AssetStore::Shared().LoadBytes(Platform::AssetKind::Picture, path);
        if (bytes) {
            // The canvas scales by a mean of the two sides' ratios; the larger ratio is never too small.
            const glm::vec2 screen = glm::vec2(LargestScreenSize()) * shownSize / UiFactory::c_ReferenceSize;
            const float scale = ScreenFillingScale(PngSize(*bytes), glm::ivec2(glm::ceil(screen)));
            const Platform::DecodedPicture picture = Platform::DecodePackagePicture(*bytes, scale);
            auto texture = Platform::Texture2D::FromPremultiplied(picture.Size.x, picture.Size.y, picture.Pixels);
            const float pixelsPerUnit = 100.0f * static_cast<float>(picture.Size.x) / static_cast<float>(picture.SourceSize.x);
            auto sprite = Platform::Sprite::Create(std::move(texture), pixelsPerUnit);
            sprite->Name = path;
            return sprite;
        }
    } catch (const std::exception& error) {
        Platform::Log::Info(path + ": " + error.what());
    }
    Platform::Log::Warning("加载 " + path + " 失败");
    return nullptr;
}

}  // namespace Oskelt
