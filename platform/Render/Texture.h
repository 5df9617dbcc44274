#pragma once
// Base of every texture: size, format, sampling, and its storage on the render device.
// Storage is made lazily on the device that is current when the texture is first used, and
// made again (by the subclass) when another device has become current since.

#include <string>

#include <glm/vec4.hpp>

#include "platform/Render/RenderTypes.h"

namespace Platform {

class IRenderDevice;

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Width in pixels.
    int Width() const { return m_Desc.Width; }
    /// Height in pixels.
    int Height() const { return m_Desc.Height; }
    /// Pixel format.
    TextureFormat Format() const { return m_Desc.Format; }
    /// True when the texture has a mipmap chain.
    bool HasMipmaps() const { return m_Desc.Mipmaps; }
    /// Number of mipmap levels, 1 without a chain.
    int MipmapCount() const;
    /// (1 / width, 1 / height, width, height).
    glm::vec4 TexelSize() const;

    /// Filtering when sampled.
    FilterMode GetFilterMode() const { return m_Sampler.Filter; }
    /// Sets the filtering.
    void SetFilterMode(FilterMode filter);
    /// Addressing outside [0, 1].
    WrapMode GetWrapMode() const { return m_Sampler.Wrap; }
    /// Sets the addressing.
    void SetWrapMode(WrapMode wrap);

    /// The texture's device object on the current device, made (and filled) when needed.
    GpuHandle NativeHandle() const;
    /// True when the texture has storage on the current device.
    bool HasStorage() const;

    /// A name for messages and recordings.
    std::string Name;

protected:
    Texture(const TextureDesc& desc);

    const TextureDesc& Desc() const { return m_Desc; }
    /// Changes size or format; frees the storage, which is made again on next use.
    void Redescribe(const TextureDesc& desc);
    /// Frees the storage on the device that made it, when that device is still current.
    void FreeStorage() const;
    /// Called right after storage was made on `device`, to fill it (a picture uploads its pixels).
    virtual void FillNewStorage(IRenderDevice& device, GpuHandle handle) const {}

private:
    TextureDesc m_Desc;
    SamplerState m_Sampler;
    mutable GpuHandle m_Handle = 0;
    mutable uint64_t m_Generation = 0;
    mutable bool m_SamplerDirty = true;
};

}  // namespace Platform
