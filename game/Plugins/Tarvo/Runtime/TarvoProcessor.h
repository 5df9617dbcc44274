#pragma once
// The image object the game works with: decode, raw load, resize, clip, clone and copy into a
// texture. Owns its handle, which owns the native object. Used by one thread at a time: while an
// operation of it is queued or running on the image worker, the worker alone touches it (its
// size and format included).

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"
#include "game/Plugins/Tarvo/Runtime/TarvoHandle.h"
#include "game/Plugins/Tarvo/Runtime/TarvoTextureData.h"

namespace Platform {
class Texture2D;
}

namespace Oskelt::Tarvo {

class TarvoProcessor {
public:
    /// A new, empty image object.
    TarvoProcessor() = default;
    TarvoProcessor(const TarvoProcessor&) = delete;
    TarvoProcessor& operator=(const TarvoProcessor&) = delete;

    /// The owned handle.
    TarvoHandle& Handle() { return m_Handle; }
    /// The owned handle.
    const TarvoHandle& Handle() const { return m_Handle; }
    /// Width in pixels.
    int Width() const { return m_Handle.GetWidth(); }
    /// Height in pixels.
    int Height() const { return m_Handle.GetHeight(); }
    /// Pixel format (None until something was loaded).
    TarvoFormat Format() const { return m_Handle.GetFormat(); }

    /// Decodes an image file (the game's are PNG); throws std::runtime_error with the library's message.
    void Load(std::span<const uint8_t> imageFile) { m_Handle.Load(imageFile); }
    /// Takes raw pixels, rows bottom first (a texture's raw data); reports nothing (see TarvoHandle).
    void Load(std::span<const uint8_t> pixelData, int width, int height, TarvoFormat format)
    {
        m_Handle.Load(pixelData, width, height, format);
    }
    /// Takes a readable texture's raw pixels, size and format; reports nothing. Throws
    /// std::out_of_range, before any native call, for a format other than 24-bit RGB or 32-bit RGBA.
    void Load(Platform::Texture2D& texture2D);
    /// Resamples to `width` × `height`; throws on failure.
    void Resize(int width, int height) { m_Handle.Resize(width, height); }
    /// Keeps the rectangle at (x, y) from the bottom-left pixel; throws on failure.
    void Clip(int x, int y, int width, int height) { m_Handle.Clip(x, y, width, height); }
    /// A new processor holding a copy of this image; throws on failure.
    std::unique_ptr<TarvoProcessor> Clone() const;

    /// Reads the image's size and format and copies its pixels into `data` (sized to match; its
    /// Mipmap/Linear/NoLongerReadable flags are kept) in one step, so the texture always describes
    /// the pixels it holds. Throws std::out_of_range, copying nothing, when the format is neither
    /// RGB nor RGBA, and the library's message when the copy fails.
    void CopyToTextureData(TarvoTextureData& data);
    /// Copies the image into new texture data and hands it to `makeTexture` (the render layer's
    /// upload), whose result is returned; throws on failure. Same thread throughout.
    template <class MakeTexture>
    auto GetTexture(bool mipmap, bool linear, bool noLongerReadable, MakeTexture&& makeTexture)
    {
        TarvoTextureData data;
        data.Mipmap = mipmap;
        data.Linear = linear;
        data.NoLongerReadable = noLongerReadable;
        CopyToTextureData(data);
        return std::forward<MakeTexture>(makeTexture)(data);
    }

    /// Frees the native object now (again does nothing).
    void Dispose() { m_Handle.Dispose(); }

private:
    TarvoHandle m_Handle;
};

}  // namespace Oskelt::Tarvo
