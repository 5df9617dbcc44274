/*
 * Keeps a picture's pixels in CPU memory and moves them to the render device. Pixel edits, raw
 * loads and ReadPixels() change only m_Pixels; Apply() sends them on, multiplying RGBA32 colours
 * by alpha in a temporary copy. Methods that touch the CPU pixels on a caller's behalf first pass
 * RequireReadable(), which fails once the copy is gone. m_Applied records that an upload has
 * happened, so that FillNewStorage() can repeat it when storage is made again.
 */
#include "platform/Render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Png.h"
#include "platform/Render/PremultipliedAlpha.h"
#include "platform/Render/RenderTexture.h"

namespace Platform {
namespace {

TextureDesc PictureDesc(int width, int height, TextureFormat format, bool mipChain)
{
    return TextureDesc{width, height, format, mipChain, false};
}

uint8_t ToByte(float value)
{
    // Clamps first so the result fits a byte, then rounds to nearest: 0.5 becomes 127.5 and is
    // stored as 128, and 1.7 becomes 255.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The base constructor runs first and throws on a size of zero or less, so the buffer length is
// worked out from positive numbers only.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(PictureDesc(width, height, format, mipChain)),
      m_Pixels(static_cast<size_t>(width) * height * BytesPerPixel(format), 0)
{
}

// Leaves m_Pixels empty and the texture not readable, so FillNewStorage() uploads nothing for it;
// FromPremultiplied() must send the pixels itself.
Texture2D::Texture2D(Uploaded, int width, int height, bool mipChain)
    : Texture(PictureDesc(width, height, TextureFormat::RGBA32, mipChain)), m_Readable(false)
{
}

std::shared_ptr<Texture2D> Texture2D::FromPremultiplied(int width, int height, std::span<const uint8_t> rgba,
                                                        bool mipChain)
{
    auto texture = std::shared_ptr<Texture2D>(new Texture2D(Uploaded{}, width, height, mipChain));
    // The size is already known to be positive here, as the constructor has checked it. Nothing
    // has been created on the device yet, so a mismatch leaves nothing behind there.
    if (rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("The pixel data does not match a " + std::to_string(width) + "x" +
                                    std::to_string(height) + " RGBA32 texture");
    IRenderDevice& device = IRenderDevice::Current();
    const GpuHandle handle = texture->NativeHandle();
    // Goes straight to the device rather than through Upload(), which would multiply by alpha a
    // second time.
    device.UploadTexture(handle, texture->Desc(), rgba);
    if (mipChain)
        device.GenerateMipmaps(handle);
    texture->m_Applied = true;
    return texture;
}

void Texture2D::RequireReadable() const
{
    if (!m_Readable)
        throw std::logic_error("The texture " + Name + " is not readable");
}

size_t Texture2D::Index(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range("The pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                                std::to_string(Width()) + "x" + std::to_string(Height()) + " texture");
    // Byte offset of the pixel's first channel, with rows packed without padding: (1, 2) in a
    // 4-wide RGBA32 texture is (2 * 4 + 1) * 4 = 36.
    return (static_cast<size_t>(y) * Width() + x) * BytesPerPixel(Format());
}

std::span<uint8_t> Texture2D::GetRawTextureData()
{
    RequireReadable();
    // The span points into m_Pixels itself, so writes through it are edits that need Apply(). Do
    // not keep it across Reinitialize(), LoadImage() or an Apply() that drops the copy, since
    // these may release the memory.
    return m_Pixels;
}

void Texture2D::LoadRawTextureData(std::span<const uint8_t> bytes)
{
    RequireReadable();
    // An exact match is required, because the copy below writes as many bytes as it is given.
    if (bytes.size() != m_Pixels.size())
        throw std::invalid_argument("The raw data holds " + std::to_string(bytes.size()) + " bytes; the texture needs " +
                                    std::to_string(m_Pixels.size()));
    std::copy(bytes.begin(), bytes.end(), m_Pixels.begin());
}

Color32 Texture2D::GetPixel32(int x, int y) const
{
    RequireReadable();
    const size_t i = Index(x, y);
    switch (Format()) {
    case TextureFormat::RGBA32: return {m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], m_Pixels[i + 3]};
    // Channels the format does not store read as opaque alpha and, for R8, as zero green and blue.
    case TextureFormat::RGB24: return {m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], 255};
    case TextureFormat::R8: return {m_Pixels[i], 0, 0, 255};
    }
    return {};
}

void Texture2D::SetPixel32(int x, int y, Color32 color)
{
    RequireReadable();
    const size_t i = Index(x, y);
    // Channels the format lacks are dropped: R8 keeps red alone and RGB24 ignores alpha. Writing
    // them anyway would spill into the next pixel.
    m_Pixels[i] = color.R;
    if (Format() == TextureFormat::R8)
        return;
    m_Pixels[i + 1] = color.G;
    m_Pixels[i + 2] = color.B;
    if (Format() == TextureFormat::RGBA32)
        m_Pixels[i + 3] = color.A;
}

Color Texture2D::GetPixel(int x, int y) const
{
    const Color32 c = GetPixel32(x, y);
    // Dividing by 255 mirrors ToByte(), so a colour read here and passed to SetPixel() gives the
    // same bytes back.
    return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    SetPixel32(x, y, {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)});
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<size_t>(Width()) * Height());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            pixels.push_back(GetPixel32(x, y));
    return pixels;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels)
{
    // Checked before the first write, so a wrong count leaves the picture untouched.
    if (pixels.size() != static_cast<size_t>(Width()) * Height())
        throw std::invalid_argument("SetPixels32 needs " + std::to_string(Width() * Height()) + " pixels, not " +
                                    std::to_string(pixels.size()));
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            SetPixel32(x, y, pixels[static_cast<size_t>(y) * Width() + x]);
}

void Texture2D::Upload(IRenderDevice& device, GpuHandle handle) const
{
    // RGB24 and R8 have no alpha to multiply by, so their bytes go up as they are.
    if (Format() != TextureFormat::RGBA32) {
        device.UploadTexture(handle, Desc(), m_Pixels);
        return;
    }
    // Works on a copy because m_Pixels must stay in straight alpha; changing it in place would
    // darken translucent pixels again with each Apply().
    std::vector<uint8_t> premultiplied = m_Pixels;
    PremultiplyAlpha(premultiplied);
    device.UploadTexture(handle, Desc(), premultiplied);
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    RequireReadable();
    IRenderDevice& device = IRenderDevice::Current();
    // Creates the storage if there is none on the current device, so it has to come before the
    // upload.
    const GpuHandle handle = NativeHandle();
    Upload(device, handle);
    // Without updateMipmaps this step is skipped, and only the upload above is made.
    if (HasMipmaps() && updateMipmaps)
        device.GenerateMipmaps(handle);
    m_Applied = true;
    if (makeNoLongerReadable) {
        // From here on the texture cannot be edited, and FillNewStorage() has no pixels to send if
        // another device takes over. clear() alone would keep the capacity, hence the request to
        // shrink.
        m_Readable = false;
        m_Pixels.clear();
        m_Pixels.shrink_to_fit();
    }
}

void Texture2D::FillNewStorage(IRenderDevice& device, GpuHandle handle) const
{
    // New storage on another device: a readable texture brings its last applied pixels along.
    if (m_Readable && m_Applied) {
        Upload(device, handle);
        if (HasMipmaps())
            device.GenerateMipmaps(handle);
    }
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain)
{
    RequireReadable();
    // Throws on a size of zero or less before the pixels are touched, so a failed call keeps the
    // old picture.
    Redescribe(PictureDesc(width, height, format, mipChain));
    m_Pixels.assign(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
    // The new pixels have not been sent, so storage made before the next Apply() is left unfilled.
    m_Applied = false;
}

void Texture2D::ReadPixels(const RectInt& source, int destX, int destY)
{
    RequireReadable();
    // An empty rectangle is no error: nothing is read, and the destination is not even checked.
    if (source.Width <= 0 || source.Height <= 0)
        return;
    if (destX < 0 || destY < 0 || destX + source.Width > Width() || destY + source.Height > Height())
        throw std::out_of_range("ReadPixels: a " + std::to_string(source.Width) + "x" + std::to_string(source.Height) +
                                " rectangle at (" + std::to_string(destX) + ", " + std::to_string(destY) +
                                ") does not fit the " + std::to_string(Width()) + "x" + std::to_string(Height()) +
                                " texture");
    IRenderDevice& device = IRenderDevice::Current();
    RenderTexture* target = RenderTexture::Active();
    // A null target stands for the screen, whose size comes from the device.
    const glm::ivec2 targetSize = target ? glm::ivec2(target->Width(), target->Height()) : device.ScreenSize();
    if (source.X < 0 || source.Y < 0 || source.X + source.Width > targetSize.x ||
        source.Y + source.Height > targetSize.y)
        throw std::out_of_range("ReadPixels: the rectangle lies outside the " + std::to_string(targetSize.x) + "x" +
                                std::to_string(targetSize.y) + " render target");
    // Bound just before the read, so that the device reads from the target whose size was checked.
    RenderTexture::BindTarget(target);
    std::vector<uint8_t> rgba(static_cast<size_t>(source.Width) * source.Height * 4);
    device.ReadPixels(source, rgba);
    // Render targets hold premultiplied alpha; the CPU copy holds straight alpha.
    UnpremultiplyAlpha(rgba);
    // The device returns four channels whatever this texture's format is. Copying the first bpp
    // bytes of each pixel keeps RGBA, RGB or red alone.
    const int bpp = BytesPerPixel(Format());
    for (int y = 0; y < source.Height; ++y)
        for (int x = 0; x < source.Width; ++x) {
            const uint8_t* from = &rgba[(static_cast<size_t>(y) * source.Width + x) * 4];
            // Example: in an 8-wide RGBA32 texture with destination (3, 1), the first pixel lands
            // at byte (1 * 8 + 3) * 4 = 44.
            uint8_t* to = &m_Pixels[((static_cast<size_t>(destY) + y) * Width() + destX + x) * bpp];
            std::copy(from, from + bpp, to);
        }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    RequireReadable();
    // Encodes the CPU copy, so edits not yet applied are included and alpha stays straight.
    return Png::Encode(Width(), Height(), BytesPerPixel(Format()), m_Pixels);
}

bool Texture2D::LoadImage(std::span<const uint8_t> png, bool markNonReadable)
{
    RequireReadable();
    PngImage image;
    try {
        // Decoded into a local before anything here changes, which is what keeps the texture
        // intact on failure. Only PngError becomes false; other exceptions pass through.
        image = Png::Decode(png);
    } catch (const PngError&) {
        return false;
    }
    // The format becomes RGBA32 whatever it was, while the mipmap setting is carried over. The
    // description must change before Apply(), which creates and fills storage from it.
    Redescribe(PictureDesc(image.Width, image.Height, TextureFormat::RGBA32, HasMipmaps()));
    m_Pixels = std::move(image.Pixels);
    Apply(true, markNonReadable);
    return true;
}

}  // namespace Platform
