#include "platform/Render/Png.h"

#include <png.h>

#include <cstring>
#include <limits>

namespace Platform {
namespace {

std::string Message(const png_image& image, const char* fallback)
{
    return image.message[0] ? std::string(image.message) : std::string(fallback);
}

}  // namespace

PngImage Png::Decode(std::span<const uint8_t> bytes)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw PngError("Cannot read PNG: " + Message(image, "not a PNG file"));
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 ||
        image.width > static_cast<png_uint_32>(std::numeric_limits<int>::max() / 4) ||
        image.height > static_cast<png_uint_32>(std::numeric_limits<int>::max() / (4 * image.width))) {
        png_image_free(&image);
        throw PngError("Cannot read PNG: the picture is too large");
    }
    PngImage result;
    result.Width = static_cast<int>(image.width);
    result.Height = static_cast<int>(image.height);
    result.Pixels.resize(PNG_IMAGE_SIZE(image));
    // A negative row stride makes libpng store the file's top row last: bottom-up, as textures are.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, result.Pixels.data(), stride, nullptr)) {
        const std::string message = Message(image, "damaged data");
        png_image_free(&image);
        throw PngError("Cannot read PNG: " + message);
    }
    return result;
}

std::vector<uint8_t> Png::Encode(int width, int height, int channels, std::span<const uint8_t> pixels)
{
    if (width <= 0 || height <= 0)
        throw PngError("Cannot write PNG: the size " + std::to_string(width) + "x" + std::to_string(height) +
                       " is empty");
    if (channels != 1 && channels != 3 && channels != 4)
        throw PngError("Cannot write PNG: " + std::to_string(channels) + " channels per pixel");
    if (pixels.size() != static_cast<size_t>(width) * height * channels)
        throw PngError("Cannot write PNG: the pixel data does not match the size");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY;
    const png_int_32 stride = -width * channels;  // bottom row first in memory, top row first in the file
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), stride, nullptr))
        throw PngError("Cannot write PNG: " + Message(image, "encoding failed"));
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), stride, nullptr))
        throw PngError("Cannot write PNG: " + Message(image, "encoding failed"));
    bytes.resize(size);
    return bytes;
}

}  // namespace Platform
