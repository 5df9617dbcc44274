/*
 * Loads a package picture at a size worked out from the screen area it will cover.
 * LoadPictureForScreen turns canvas units into pixels through LargestScreenSize, lets
 * ScreenFillingScale choose the scale from the PNG header's dimensions, and decodes with that
 * scale. The source size travels along with the reduced pixels into the sprite.
 */
#include "game/UI/Common/ScreenPicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>

#include "game/UI/Common/UiFactory.h"
#include "platform/App/Application.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/PngRowReader.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"

namespace Oskelt {

float ScreenFillingScale(glm::ivec2 pictureSize, glm::ivec2 screenSize)
{
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    // The larger ratio covers both sides: 3840 x 2160 on 1920 x 1200 gives 0.5 and 0.556, and
    // 0.556 yields about 2133 x 1200. The cap below keeps small pictures from being enlarged.
    const float scale = std::max(static_cast<float>(screenSize.x) / static_cast<float>(pictureSize.x),
                                 static_cast<float>(screenSize.y) / static_cast<float>(pictureSize.y));
    return std::min(scale, 1.0f);
}

glm::ivec2 LargestScreenSize()
{
    // An empty size makes ScreenFillingScale return 1, so the picture is then decoded in full.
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
            const Platform::PngRowReader header(*bytes);
            // Rounded up, so that a fraction of a pixel doesn't leave the picture short of the
            // area.
            const float scale =
                ScreenFillingScale({header.Width(), header.Height()}, glm::ivec2(glm::ceil(screen)));
            const Platform::DecodedPicture picture = Platform::DecodePackagePicture(*bytes, scale);
            const Platform::ReducedPicture reduced{
                Platform::Texture2D::FromPremultiplied(picture.Size.x, picture.Size.y, picture.Pixels),
                picture.SourceSize};
            auto sprite = reduced.MakeSprite();
            sprite->Name = path;
            return sprite;
        }
    } catch (const std::exception& error) {
        // Logs the reason, then falls through to the same warning and null as a missing file.
        Platform::Log::Info(path + ": " + error.what());
    }
    Platform::Log::Warning("加载 " + path + " 失败");
    return nullptr;
}

}  // namespace Oskelt
