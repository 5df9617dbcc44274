/*
 * Gives an asset store two ways to turn a packaged picture into a texture: at full size, or
 * reduced with its original size kept beside it. Each loader has two stages, one that only decodes
 * bytes into a DecodedPicture and one that creates the Texture2D from it. MakeSprite later uses
 * the kept size to undo the reduction in world units.
 */
#include "platform/Render/TextureAssets.h"

#include <stdexcept>
#include <string>

#include "platform/Assets/AssetStore.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"

namespace Platform {

std::shared_ptr<Sprite> ReducedPicture::MakeSprite() const
{
    // The ratio comes from the real widths, not the registered scale, because rounding a side
    // shifts it. A picture 2000 wide kept 500 wide gives 100 * 500 / 2000 = 25 pixels a unit, so
    // it measures 500 / 25 = 20 units, as 2000 / 100 would. SourceSize.x must not be zero.
    const float pixelsPerUnit = 100.0f * static_cast<float>(Texture->Width()) / static_cast<float>(SourceSize.x);
    return Sprite::Create(Texture, pixelsPerUnit);
}

// A picture whose load was abandoned stops decoding within a few rows, so it does not hold a
// worker thread that a picture needed now is waiting for.
void TextureAssets::RegisterLoaders(AssetStore& store)
{
    store.RegisterLoader<Texture2D, DecodedPicture>(
        AssetKind::Picture,
        [](std::span<const uint8_t> bytes) {
            return std::make_shared<DecodedPicture>(DecodePackagePicture(bytes, 1.0f, AssetStore::IsLoadAbandoned));
        },
        [](DecodedPicture& picture) {
            return Texture2D::FromPremultiplied(picture.Size.x, picture.Size.y, picture.Pixels);
        });
}

void TextureAssets::RegisterReducedLoader(AssetStore& store, float scale)
{
    // The range is tested in negated form so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(scale > 0.0f && scale <= 1.0f))
        throw std::invalid_argument("Pictures are kept at a scale above 0 and at most 1, not " + std::to_string(scale));
    store.RegisterLoader<ReducedPicture, DecodedPicture>(
        AssetKind::Picture,
        [scale](std::span<const uint8_t> bytes) {
            return std::make_shared<DecodedPicture>(DecodePackagePicture(bytes, scale, AssetStore::IsLoadAbandoned));
        },
        [](DecodedPicture& picture) {
            auto reduced = std::make_shared<ReducedPicture>();
            reduced->Texture = Texture2D::FromPremultiplied(picture.Size.x, picture.Size.y, picture.Pixels);
            reduced->SourceSize = picture.SourceSize;
            return reduced;
        });
}

}  // namespace Platform
