#pragma once
// A picture texture. A readable texture keeps its pixels on the CPU (straight alpha, rows
// bottom-up) and uploads them premultiplied on Apply(); a texture made from decoded pictures
// (the PNG loader) keeps no CPU copy and is not readable.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Render/Texture.h"

namespace Platform {

class Texture2D : public Texture {
public:
    /// A readable texture of transparent black pixels; RGBA32, RGB24 or R8.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    /// A texture that is not readable, uploaded now from premultiplied RGBA32 pixels (bottom row first).
    static std::shared_ptr<Texture2D> FromPremultiplied(int width, int height, std::span<const uint8_t> rgba,
                                                        bool mipChain = false);

    /// True while the CPU copy of the pixels is kept.
    bool IsReadable() const { return m_Readable; }

    /// The CPU pixels (straight alpha, bottom row first, tightly packed); throws when not readable.
    std::span<uint8_t> GetRawTextureData();
    /// Replaces the CPU pixels with bytes of this texture's size and format; throws when not readable.
    void LoadRawTextureData(std::span<const uint8_t> bytes);
    /// One pixel; (0, 0) is the lower-left corner. Throws when not readable or out of range.
    Color32 GetPixel32(int x, int y) const;
    /// Sets one pixel of the CPU copy.
    void SetPixel32(int x, int y, Color32 color);
    /// One pixel as a colour in [0, 1].
    Color GetPixel(int x, int y) const;
    /// Sets one pixel from a colour in [0, 1] (clamped, rounded).
    void SetPixel(int x, int y, Color color);
    /// Every pixel, bottom row first.
    std::vector<Color32> GetPixels32() const;
    /// Sets every pixel; `pixels` holds width × height colours, bottom row first.
    void SetPixels32(std::span<const Color32> pixels);

    /// Uploads the CPU pixels (premultiplied) and rebuilds the mipmaps when asked; with
    /// `makeNoLongerReadable` the CPU copy is dropped.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    /// Changes size and format; the pixels become transparent black until set.
    void Reinitialize(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    /// Copies a rectangle of the active render target (RenderTexture::Active(), the screen when
    /// none) into the CPU pixels with its lower-left corner at (destX, destY); Apply() uploads it.
    void ReadPixels(const RectInt& source, int destX, int destY);

    /// The pixels as a PNG file; throws when not readable.
    std::vector<uint8_t> EncodeToPNG() const;
    /// Replaces size and pixels with a decoded PNG (RGBA32) and applies it; false, with the
    /// texture unchanged, when the bytes are not a readable PNG.
    bool LoadImage(std::span<const uint8_t> png, bool markNonReadable = false);

protected:
    void FillNewStorage(IRenderDevice& device, GpuHandle handle) const override;

private:
    struct Uploaded {};
    Texture2D(Uploaded, int width, int height, bool mipChain);
    void RequireReadable() const;
    size_t Index(int x, int y) const;
    void Upload(IRenderDevice& device, GpuHandle handle) const;

    std::vector<uint8_t> m_Pixels;
    bool m_Readable = true;
    bool m_Applied = false;  // the device holds the CPU pixels (or the uploaded picture)
};

}  // namespace Platform
