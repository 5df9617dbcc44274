#include "tarvo/PngDecoder.h"

#include <png.h>

#include <cstring>
#include <new>
#include <vector>

namespace TarvoLib {

namespace {

const std::string c_Prefix = "Cannot decode the PNG image: ";

// libpng keeps its own reason in the image record; an empty one still deserves a sentence.
std::string Reason(const png_image& image)
{
    return image.message[0] != '\0' ? std::string(image.message) : std::string("unknown libpng error");
}

// Frees libpng's reader state on every path out.
struct ImageGuard {
    png_image& Image;
    ~ImageGuard() { png_image_free(&Image); }
};

}  // namespace

bool DecodePng(const uint8_t* data, size_t length, Pixmap& out, std::string& error)
{
    if (data == nullptr || length == 0) {
        error = "Cannot decode an image from empty data";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};

    if (!png_image_begin_read_from_memory(&image, data, length)) {
        error = c_Prefix + Reason(image);
        return false;
    }
    // Sixteen-bit files without colour-space chunks are nearly always sRGB, as 8-bit ones are.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;  // also set by a tRNS chunk
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    // Refused from the header alone, before any memory is claimed for the pixels.
    const size_t bytes = static_cast<size_t>(image.width) * image.height * (alpha ? 4u : 3u);
    if (image.width > c_MaxPngSide || image.height > c_MaxPngSide || bytes > c_MaxPngBytes) {
        error = c_Prefix + "the " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " picture is too large (at most " + std::to_string(c_MaxPngSide) + " pixels a side and " +
                std::to_string(c_MaxPngBytes >> 20) + " MiB decoded)";
        return false;
    }
    Pixmap decoded;
    decoded.Width = static_cast<int32_t>(image.width);
    decoded.Height = static_cast<int32_t>(image.height);
    decoded.Format = alpha ? TARVO_FORMAT_RGBA : TARVO_FORMAT_RGB;
    try {
        decoded.Pixels.resize(PixelBytes(decoded.Width, decoded.Height, decoded.Format));
    } catch (const std::bad_alloc&) {
        error = "Not enough memory to decode a " + std::to_string(image.width) + " x " +
                std::to_string(image.height) + " PNG image";
        return false;
    }
    const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride has libpng write the bottom row first: texture order, with no second pass.
    if (!png_image_finish_read(&image, nullptr, decoded.Pixels.data(), -stride, nullptr)) {
        error = c_Prefix + Reason(image);
        return false;
    }
    out = std::move(decoded);
    return true;
}

}  // namespace TarvoLib
