#pragma once
// Tiny PNG files made in the test, with libpng's simplified writer.

#include <png.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace TarvoTest {

/// The PNG file of `pixels` (rows top first, as a PNG stores them) in libpng's `pngFormat`
/// (PNG_FORMAT_RGB, PNG_FORMAT_RGBA, PNG_FORMAT_GRAY, PNG_FORMAT_GA).
inline std::vector<uint8_t> EncodePng(int width, int height, uint32_t pngFormat, const std::vector<uint8_t>& pixels)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = pngFormat;
    if (pixels.size() != PNG_IMAGE_SIZE(image))
        throw std::logic_error("EncodePng: wrong number of pixel bytes");
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("EncodePng: ") + image.message);
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("EncodePng: ") + image.message);
    file.resize(size);
    return file;
}

/// `pixels` with its rows in the opposite order (top first ↔ bottom first).
inline std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& pixels, int width, int height, int bytesPerPixel)
{
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel);
    if (pixels.size() != row * static_cast<size_t>(height))
        throw std::logic_error("FlipRows: wrong number of pixel bytes");
    std::vector<uint8_t> flipped;
    flipped.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y)
        flipped.insert(flipped.end(), pixels.begin() + static_cast<long>(static_cast<size_t>(y) * row),
                       pixels.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row));
    return flipped;
}

/// `file` (a PNG) with the size in its header replaced by `width` × `height` and the header's
/// checksum made right again: a picture that claims a size its data does not hold, as a damaged or
/// hostile file would.
inline std::vector<uint8_t> WithHeaderSize(std::vector<uint8_t> file, uint32_t width, uint32_t height)
{
    constexpr size_t c_Type = 12, c_Width = 16, c_Height = 20, c_Crc = 29;  // IHDR follows the signature
    if (file.size() < c_Crc + 4 || std::memcmp(&file[c_Type], "IHDR", 4) != 0)
        throw std::logic_error("WithHeaderSize: no PNG header");
    auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    put(c_Width, width);
    put(c_Height, height);
    uint32_t crc = 0xFFFFFFFFu;  // CRC-32 of the chunk type and data, as PNG defines it
    for (size_t i = c_Type; i < c_Crc; ++i) {
        crc ^= file[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(c_Crc, ~crc);
    return file;
}

/// Byte offset of the first IDAT chunk's data in a PNG file (for damaging it on purpose).
inline size_t FindImageData(const std::vector<uint8_t>& file)
{
    for (size_t i = 4; i + 4 <= file.size(); ++i)
        if (std::memcmp(&file[i], "IDAT", 4) == 0)
            return i + 4;
    throw std::logic_error("FindImageData: no IDAT chunk");
}

}  // namespace TarvoTest
