#include "platform/Render/TextureAssets.h"

#include "platform/Assets/AssetStore.h"
#include "platform/Render/Png.h"
#include "platform/Render/PremultipliedAlpha.h"
#include "platform/Render/Texture2D.h"

namespace Platform {

void TextureAssets::RegisterLoaders(AssetStore& store)
{
    store.RegisterLoader<Texture2D, PngImage>(
        AssetKind::Picture,
        [](std::span<const uint8_t> bytes) {
            auto image = std::make_shared<PngImage>(Png::Decode(bytes));
            PremultiplyAlpha(image->Pixels);
            return image;
        },
        [](PngImage& image) { return Texture2D::FromPremultiplied(image.Width, image.Height, image.Pixels); });
}

}  // namespace Platform
