/*
 * Moves whole images between processors, textures and TarvoTextureData, with the owned handle
 * doing the native work.
 */
#include "game/Plugins/Tarvo/Runtime/TarvoProcessor.h"

#include "platform/Render/Texture2D.h"

namespace Oskelt::Tarvo {

std::unique_ptr<TarvoProcessor> TarvoProcessor::Clone() const
{
    auto clone = std::make_unique<TarvoProcessor>();
    clone->m_Handle.Load(m_Handle);
    return clone;
}

void TarvoProcessor::Load(Platform::Texture2D& texture2D)
{
    const TarvoFormat format = TarvoFormatExtension::ToTarvoFormat(texture2D.Format());
    m_Handle.Load(texture2D.GetRawTextureData(), texture2D.Width(), texture2D.Height(), format);
}

void TarvoProcessor::CopyToTextureData(TarvoTextureData& data)
{
    const int width = Width();
    const int height = Height();
    const TarvoFormat format = Format();
    // Looked up before `data` is changed, so an unsupported format leaves the caller's data as it
    // was.
    const int bytesPerPixel = Platform::BytesPerPixel(TarvoFormatExtension::ToTextureFormat(format));  // throws for None
    data.Width = width;
    data.Height = height;
    data.Format = format;
    // A 4 × 2 RGB image gets 4 × 2 × 3 = 24 bytes. Widening each factor first keeps the product
    // out of int arithmetic.
    data.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(bytesPerPixel), 0);
    m_Handle.CopyToMemory(std::span<uint8_t>(data.Pixels));
}

}  // namespace Oskelt::Tarvo
