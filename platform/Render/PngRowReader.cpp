/*
 * Hands out a PNG one RGBA row at a time, top row first, so a large picture need not be held
 * decoded in full. The constructor checks signature, header and size, then picks one of two paths:
 * plain 8-bit pictures are decoded by libpng as each row is asked for, while other kinds are
 * decoded whole at once and copied out row by row. On the streaming path libpng keeps pulling from
 * the caller's bytes, so these must outlive the reader. Errors jump back to small setjmp wrappers,
 * which return false, and are thrown from there.
 */
#include "platform/Render/PngRowReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Render/Png.h"

namespace Platform {
namespace {

// libpng reports errors by longjmp, so nothing with a destructor may live in a frame that calls
// setjmp; the message is kept here and thrown once control is back in ordinary code.
struct ReadSource {
    std::span<const uint8_t> Bytes;
    size_t Offset = 0;
    char Error[256] = {};
};

void OnError(png_structp png, png_const_charp message)
{
    auto* source = static_cast<ReadSource*>(png_get_error_ptr(png));
    // Keeps the first message; a longer one is cut to fit the buffer.
    if (source->Error[0] == '\0')
        std::snprintf(source->Error, sizeof source->Error, "%s", message ? message : "damaged data");
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep data, size_t length)
{
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    // Offset never passes the size, so the subtraction cannot wrap. png_error does not return, so
    // the copy below stays in bounds.
    if (length > source->Bytes.size() - source->Offset)
        png_error(png, "the file ends early");
    std::memcpy(data, source->Bytes.data() + source->Offset, length);
    source->Offset += length;
}

// Each returns false when libpng gave up; the reason is in the source's Error.
bool ReadHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

bool StartRows(png_structp png, png_infop info)
{
    // Set anew in each wrapper, since a jump into a frame that has already returned is undefined.
    if (setjmp(png_jmpbuf(png)))
        return false;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY)
        png_set_gray_to_rgb(png);
    // With the step above, a grey pixel 80 comes out as 80, 80, 80, 255, so each row takes width ×
    // 4 bytes, as NextRow expects.
    if (!(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool ReadRow(png_structp png, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

// The kinds whose pixels need no transform beyond adding grey-to-colour and an opaque alpha, so
// that reading them row by row gives exactly what the simplified reader of Png::Decode gives.
bool Streams(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    const bool plainType = type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA;
    // A gamma without an sRGB mark would call for a colour conversion, which the row path does not
    // do.
    const bool srgb = !png_get_valid(png, info, PNG_INFO_gAMA) || png_get_valid(png, info, PNG_INFO_sRGB);
    return plainType && srgb && png_get_bit_depth(png, info) == 8 &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && !png_get_valid(png, info, PNG_INFO_tRNS);
}

}  // namespace

struct PngRowReader::Stream {
    // libpng holds a pointer to this, so the Stream must stay at one address; the reader keeps it
    // on the heap.
    ReadSource Source;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    PngImage Whole;  // the picture decoded at once, for the kinds that do not stream

    ~Stream() { png_destroy_read_struct(&Png, &Info, nullptr); }

    [[noreturn]] void Fail(const char* fallback) const
    {
        throw PngError(std::string("Cannot read PNG: ") + (Source.Error[0] ? Source.Error : fallback));
    }
};

PngRowReader::PngRowReader(std::span<const uint8_t> bytes, bool skipDataChecksum) : m_Stream(std::make_unique<Stream>())
{
    Stream& stream = *m_Stream;
    stream.Source.Bytes = bytes;
    // The size is tested first because png_sig_cmp reads 8 bytes. Offset stays 0, so libpng reads
    // the signature again itself.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        throw PngError("Cannot read PNG: not a PNG file");
    stream.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream.Source, OnError, OnWarning);
    stream.Info = stream.Png ? png_create_info_struct(stream.Png) : nullptr;
    if (!stream.Info)
        throw PngError("Cannot read PNG: out of memory");
    png_set_read_fn(stream.Png, &stream.Source, OnRead);
    png_set_user_limits(stream.Png, Png::c_MaxSide, Png::c_MaxSide);
    // Affects streamed pictures only, as Png::Decode below opens the bytes afresh.
    if (skipDataChecksum)
        png_set_option(stream.Png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    if (!ReadHeader(stream.Png, stream.Info))
        stream.Fail("damaged header");

    const png_uint_32 width = png_get_image_width(stream.Png, stream.Info);
    const png_uint_32 height = png_get_image_height(stream.Png, stream.Info);
    // The side limits were enforced while reading the header, so the product fits. 8192 x 8192
    // takes exactly 256 MiB and passes.
    if (static_cast<size_t>(width) * height * 4 > Png::c_MaxDecodedBytes)
        throw PngError("Cannot read PNG: the " + std::to_string(width) + "x" + std::to_string(height) +
                       " picture is too large (at most " + std::to_string(Png::c_MaxDecodedBytes >> 20) +
                       " MiB decoded)");
    m_Width = static_cast<int>(width);
    m_Height = static_cast<int>(height);
    if (!Streams(stream.Png, stream.Info)) {
        // Nulls both pointers, so the destructor has nothing left to free.
        png_destroy_read_struct(&stream.Png, &stream.Info, nullptr);
        stream.Whole = Png::Decode(bytes);
        return;
    }
    if (!StartRows(stream.Png, stream.Info))
        stream.Fail("damaged header");
}

PngRowReader::~PngRowReader() = default;

void PngRowReader::NextRow(std::span<uint8_t> row)
{
    const size_t stride = static_cast<size_t>(m_Width) * 4;
    if (row.size() != stride)
        throw std::invalid_argument("A row of the " + std::to_string(m_Width) + " pixels wide picture takes " +
                                    std::to_string(stride) + " bytes, not " + std::to_string(row.size()));
    if (m_NextRow >= m_Height)
        throw PngError("Cannot read PNG: no row is left");
    Stream& stream = *m_Stream;
    const int y = m_NextRow++;
    // Pixels are present only on the whole-picture path. With a height of 3, the first call copies
    // stored row 2, the last copies row 0.
    if (!stream.Whole.Pixels.empty()) {
        // The whole picture is held bottom row first.
        std::memcpy(row.data(), stream.Whole.Pixels.data() + static_cast<size_t>(m_Height - 1 - y) * stride, stride);
        return;
    }
    if (!ReadRow(stream.Png, row.data()))
        stream.Fail("damaged data");
}

}  // namespace Platform
