/*
 * Ties a texture's description to an object on the current render device. NativeHandle() creates
 * that object and sends sampler changes; the filter and wrap setters only raise a flag for it. The
 * stored generation tells whether the handle belongs to the current device, and creation,
 * HasStorage() and FreeStorage() all depend on it.
 */
#include "platform/Render/Texture.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "platform/Render/IRenderDevice.h"

namespace Platform {

Texture::Texture(const TextureDesc& desc) : m_Desc(desc)
{
    if (desc.Width <= 0 || desc.Height <= 0)
        throw std::invalid_argument("A texture needs a positive size, not " + std::to_string(desc.Width) + "x" +
                                    std::to_string(desc.Height));
}

Texture::~Texture()
{
    FreeStorage();
}

int Texture::MipmapCount() const
{
    if (!m_Desc.Mipmaps)
        return 1;
    // Halving the longer side down to 1 takes as many levels as that side has binary digits:
    // 256x64 gives 9.
    return std::bit_width(static_cast<unsigned>(std::max(m_Desc.Width, m_Desc.Height)));
}

glm::vec4 Texture::TexelSize() const
{
    const float w = static_cast<float>(m_Desc.Width);
    const float h = static_cast<float>(m_Desc.Height);
    return {1.0f / w, 1.0f / h, w, h};
}

void Texture::SetFilterMode(FilterMode filter)
{
    if (m_Sampler.Filter != filter) {
        m_Sampler.Filter = filter;
        m_SamplerDirty = true;
    }
}

void Texture::SetWrapMode(WrapMode wrap)
{
    if (m_Sampler.Wrap != wrap) {
        m_Sampler.Wrap = wrap;
        m_SamplerDirty = true;
    }
}

GpuHandle Texture::NativeHandle() const
{
    IRenderDevice& device = IRenderDevice::Current();
    if (m_Handle == 0 || m_Generation != device.Generation()) {
        // Handles of an earlier device died with it.
        m_Handle = device.CreateTexture(m_Desc);
        m_Generation = device.Generation();
        // The new object has not received the sampler state, so it is sent below even if no setter
        // ran.
        m_SamplerDirty = true;
        FillNewStorage(device, m_Handle);
    }
    if (m_SamplerDirty) {
        device.SetSampler(m_Handle, m_Sampler, m_Desc.Mipmaps);
        m_SamplerDirty = false;
    }
    return m_Handle;
}

bool Texture::HasStorage() const
{
    // HasCurrent() comes before Current(), so the question can be asked with no device.
    return m_Handle != 0 && IRenderDevice::HasCurrent() && m_Generation == IRenderDevice::Current().Generation();
}

void Texture::Redescribe(const TextureDesc& desc)
{
    if (desc.Width <= 0 || desc.Height <= 0)
        throw std::invalid_argument("A texture needs a positive size, not " + std::to_string(desc.Width) + "x" +
                                    std::to_string(desc.Height));
    // Runs only after the size check, so a rejected description leaves the old storage in place.
    FreeStorage();
    m_Desc = desc;
}

void Texture::FreeStorage() const
{
    if (HasStorage())
        IRenderDevice::Current().DestroyTexture(m_Handle);
    // Forgotten even when nothing was destroyed, which makes a second call harmless.
    m_Handle = 0;
    m_Generation = 0;
}

}  // namespace Platform
