#include "game/Plugins/Tarvo/Runtime/TarvoProcessor.h"

namespace Oskelt::Tarvo {

std::unique_ptr<TarvoProcessor> TarvoProcessor::Clone() const
{
    auto clone = std::make_unique<TarvoProcessor>();
    clone->m_Handle.Load(m_Handle);
    return clone;
}

TarvoTextureData TarvoProcessor::CreateTextureData(bool mipmap, bool linear, bool noLongerReadable) const
{
    TarvoTextureData data;
    data.Width = Width();
    data.Height = Height();
    data.Format = Format();
    const int bytesPerPixel = TarvoFormatExtension::BytesPerPixel(data.Format);
    data.Mipmap = mipmap;
    data.Linear = linear;
    data.NoLongerReadable = noLongerReadable;
    data.Pixels.resize(static_cast<size_t>(data.Width) * static_cast<size_t>(data.Height) *
                       static_cast<size_t>(bytesPerPixel));
    return data;
}

}  // namespace Oskelt::Tarvo
