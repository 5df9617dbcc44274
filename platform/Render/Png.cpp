#include "platform/Render/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <string>

namespace Platform {
namespace {

std::string Message(const png_image& image, const char* fallback)
{
    return image.message[0] ? std::string(image.message) : std::string(fallback);
}

// The writer's output and its first error; libpng reports errors by longjmp, so everything
// with a destructor lives here, outside the frame that calls setjmp.
struct WriteState {
    std::vector<uint8_t> Bytes;
    std::string Error;
    bool OutOfMemory = false;
};

void OnError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    if (state->Error.empty())
        state->Error = message ? message : "encoding failed";
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, size_t length)
{
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    try {
        state->Bytes.insert(state->Bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        state->OutOfMemory = true;
    }
    if (state->OutOfMemory)
        png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

// One pass straight into the growing buffer. Screenshots are saved while the player waits, so
// the quick encoding favours speed: a fast zlib level and the Up filter alone, which suits rendered
// pictures nearly as well as trying every filter per row at a fraction of the cost (a 960 x 540
// thumbnail takes about 4 ms instead of 20; files come out at most about a quarter larger).
// Package pictures decode about a third faster unfiltered (a 3840 x 2160 background: 315 million
// instructions instead of 555) and, drawn as ours are, take less room too.
bool WriteRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, int colorType, png_bytepp rows,
               PngEncoding encoding)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, png_get_error_ptr(png), OnWrite, OnFlush);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);  // as the simplified writer marks 8-bit pictures
    const bool package = encoding == PngEncoding::Package;
    png_set_compression_level(png, package ? 6 : 2);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, package ? PNG_FILTER_NONE : PNG_FILTER_UP);
    png_set_compression_buffer_size(png, 64 * 1024);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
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
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(c_MaxSide) ||
        image.height > static_cast<png_uint_32>(c_MaxSide) ||
        static_cast<size_t>(image.width) * image.height * 4 > c_MaxDecodedBytes) {
        const std::string size = std::to_string(image.width) + "x" + std::to_string(image.height);
        png_image_free(&image);
        throw PngError("Cannot read PNG: the " + size + " picture is too large (at most " + std::to_string(c_MaxSide) +
                       " pixels a side and " + std::to_string(c_MaxDecodedBytes >> 20) + " MiB decoded)");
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

std::vector<uint8_t> Png::Encode(int width, int height, int channels, std::span<const uint8_t> pixels,
                                 PngEncoding encoding)
{
    if (width <= 0 || height <= 0)
        throw PngError("Cannot write PNG: the size " + std::to_string(width) + "x" + std::to_string(height) +
                       " is empty");
    if (channels != 1 && channels != 3 && channels != 4)
        throw PngError("Cannot write PNG: " + std::to_string(channels) + " channels per pixel");
    if (pixels.size() != static_cast<size_t>(width) * height * channels)
        throw PngError("Cannot write PNG: the pixel data does not match the size");

    // Bottom row first in memory, top row first in the file.
    const size_t stride = static_cast<size_t>(width) * channels;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(pixels.data() + (static_cast<size_t>(height) - 1 - y) * stride);

    WriteState state;
    // A screenshot usually packs to well under a quarter of its raw size.
    state.Bytes.reserve(pixels.size() / 4 + 1024);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        throw PngError("Cannot write PNG: out of memory");
    }
    const int colorType = channels == 4 ? PNG_COLOR_TYPE_RGBA : channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
    const bool written = WriteRows(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                                   colorType, rows.data(), encoding);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw PngError("Cannot write PNG: " + (state.Error.empty() ? std::string("encoding failed") : state.Error));
    return std::move(state.Bytes);
}

}  // namespace Platform
