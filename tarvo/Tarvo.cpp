// The library's entry points. Nothing may escape across the C boundary: every failure, memory
// included, becomes the object's error text and a 0 result.

#include "tarvo/Tarvo.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "tarvo/PngDecoder.h"
#include "tarvo/Pixmap.h"
#include "tarvo/Resampler.h"

// The object behind the opaque handle. Error is written when a call fails and is not cleared when
// a later call succeeds, so its text says something about a call just after that call failed.
struct tarvo_image {
    TarvoLib::Pixmap Image;
    std::string Error;
};

namespace {

const char c_NoObject[] = "No image object (null handle)";

std::string Size(int64_t width, int64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

const char* FormatName(uint8_t format)
{
    return format == TARVO_FORMAT_RGB ? "RGB" : format == TARVO_FORMAT_RGBA ? "RGBA" : "unknown-format";
}

// Runs one fallible step: its false result or its exception becomes the object's error.
template <class Step>
uint8_t Attempt(tarvo_image* image, const char* what, Step&& step)
{
    // Tested before the step runs, so the steps below may use `image` without a check of their
    // own. With no object there is nowhere to put a text, and the caller just gets 0.
    if (image == nullptr)
        return 0;
    try {
        // The step fills a local text that reaches the object only on a false result; a step that
        // succeeds leaves the earlier message alone.
        std::string error;
        if (step(error))
            return 1;
        image->Error = std::move(error);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand first or the
        // general one would take it.
        image->Error = std::string("Not enough memory to ") + what;
    } catch (const std::exception& failure) {
        image->Error = std::string("Could not ") + what + ": " + failure.what();
    } catch (...) {
        image->Error = std::string("Could not ") + what;
    }
    return 0;
}

}  // namespace

extern "C" {

tarvo_image* tarvo_create(void)
{
    return new (std::nothrow) tarvo_image();
}

void tarvo_free(tarvo_image* image)
{
    delete image;
}

uint8_t tarvo_load(tarvo_image* image, const uint8_t* data, uint32_t length)
{
    return Attempt(image, "decode the image", [&](std::string& error) {
        // The decoder is handed the object's own Pixmap, with no temporary in between, so whether
        // the old picture survives a failed decode rests with DecodePng().
        return TarvoLib::DecodePng(data, length, image->Image, error);
    });
}

// With no result byte, a caller tells the outcome from the object: after bad arguments the width
// is 0 and the error text is set; after a success the width is positive, while an older error text
// may still be there.
void tarvo_load_raw(tarvo_image* image, const uint8_t* pixels, size_t length, int32_t width, int32_t height,
                    uint8_t format)
{
    const uint8_t ok = Attempt(image, "take the raw pixels", [&](std::string& error) {
        // Whatever happens, the old picture is gone: a later copy must not hand it out as the new one.
        image->Image = TarvoLib::Pixmap();
        if (TarvoLib::BytesPerPixel(format) == 0) {
            error = "Raw pixels of unknown format " + std::to_string(format);
            return false;
        }
        if (width <= 0 || height <= 0) {
            error = "Raw pixels of size " + Size(width, height) + ": both sides must be positive";
            return false;
        }
        if (pixels == nullptr) {
            error = "No raw pixels were given for a " + Size(width, height) + " image";
            return false;
        }
        // Reading a whole image from fewer bytes would run past the caller's buffer. More are fine:
        // a texture's raw data may carry its smaller mip levels after the first.
        const size_t needed = TarvoLib::PixelBytes(width, height, format);
        // A 4 x 2 RGB picture needs 4 * 2 * 3 = 24 bytes: 23 are refused, 32 are accepted and the
        // last 8 ignored.
        if (length < needed) {
            error = "Raw pixels of " + std::to_string(length) + " bytes are too few for a " + Size(width, height) +
                    " " + FormatName(format) + " image of " + std::to_string(needed) + " bytes";
            return false;
        }
        // Filled aside and moved in last: if assign() runs out of memory, the object stays empty
        // instead of having a width and height but no pixels.
        TarvoLib::Pixmap taken;
        taken.Width = width;
        taken.Height = height;
        taken.Format = format;
        taken.Pixels.assign(pixels, pixels + needed);
        image->Image = std::move(taken);
        return true;
    });
    (void)ok;  // raw loads report nothing; the error text is still there to read
}

int32_t tarvo_get_width(const tarvo_image* image)
{
    return image != nullptr ? image->Image.Width : 0;
}

int32_t tarvo_get_height(const tarvo_image* image)
{
    return image != nullptr ? image->Image.Height : 0;
}

uint8_t tarvo_get_format(const tarvo_image* image)
{
    return image != nullptr ? image->Image.Format : uint8_t{TARVO_FORMAT_NONE};
}

uint8_t tarvo_copy_to_memory(tarvo_image* image, void* destination, size_t destinationSize)
{
    return Attempt(image, "copy the image", [&](std::string& error) {
        const TarvoLib::Pixmap& source = image->Image;
        if (source.IsEmpty()) {
            error = "Cannot copy an empty image";
            return false;
        }
        if (destination == nullptr) {
            error = "Cannot copy the image to a null destination";
            return false;
        }
        if (destinationSize < source.Pixels.size()) {
            error = "Cannot copy the " + Size(source.Width, source.Height) + " " + FormatName(source.Format) +
                    " image of " + std::to_string(source.Pixels.size()) + " bytes to a destination of " +
                    std::to_string(destinationSize) + " bytes";
            return false;
        }
        std::memcpy(destination, source.Pixels.data(), source.Pixels.size());
        return true;
    });
}

uint8_t tarvo_resize(tarvo_image* image, int32_t width, int32_t height)
{
    return Attempt(image, "resize the image", [&](std::string& error) {
        if (image->Image.IsEmpty()) {
            error = "Cannot resize an empty image";
            return false;
        }
        if (width <= 0 || height <= 0) {
            error = "Cannot resize to " + Size(width, height) + ": both sides must be positive";
            return false;
        }
        // Resample() returns a new Pixmap and the assignment follows once it has finished, so
        // running out of memory there keeps the old picture. An unchanged size skips the work and
        // leaves the pixels exactly as they are.
        if (width != image->Image.Width || height != image->Image.Height)
            image->Image = TarvoLib::Resample(image->Image, width, height);
        return true;
    });
}

uint8_t tarvo_clip(tarvo_image* image, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return Attempt(image, "clip the image", [&](std::string& error) {
        const TarvoLib::Pixmap& old = image->Image;
        if (old.IsEmpty()) {
            error = "Cannot clip an empty image";
            return false;
        }
        // The sums are taken in 64 bits: x = 2147483647 with width 1 gives 2147483648, which is
        // refused, where 32-bit arithmetic would overflow. Passing this test also keeps y + row
        // below under old.Height.
        if (width <= 0 || height <= 0 || x < 0 || y < 0 || int64_t{x} + width > old.Width ||
            int64_t{y} + height > old.Height) {
            error = "Clip rectangle " + Size(width, height) + " at (" + std::to_string(x) + ", " +
                    std::to_string(y) + ") does not lie inside the " + Size(old.Width, old.Height) + " image";
            return false;
        }
        TarvoLib::Pixmap clipped;
        clipped.Width = width;
        clipped.Height = height;
        clipped.Format = old.Format;
        clipped.Pixels.resize(TarvoLib::PixelBytes(width, height, old.Format));
        const size_t pixel = static_cast<size_t>(TarvoLib::BytesPerPixel(old.Format));
        const size_t rowBytes = static_cast<size_t>(width) * pixel;
        for (int32_t row = 0; row < height; ++row) {
            // Rows are stored bottom first, so y selects rows directly, with no flip. Clipping 4 x
            // 2 at (2, 3) from an RGB picture 10 wide copies 12 bytes from offset (3 * 10 + 2) * 3
            // = 96, then 12 from 126.
            const size_t from = (static_cast<size_t>(y + row) * static_cast<size_t>(old.Width) + static_cast<size_t>(x)) * pixel;
            std::memcpy(&clipped.Pixels[static_cast<size_t>(row) * rowBytes], &old.Pixels[from], rowBytes);
        }
        image->Image = std::move(clipped);
        return true;
    });
}

uint8_t tarvo_copy_from(tarvo_image* image, const tarvo_image* source)
{
    return Attempt(image, "copy from the other image", [&](std::string& error) {
        if (source == nullptr) {
            error = "Cannot copy from a null image object";
            return false;
        }
        if (source != image)
            image->Image = source->Image;
        return true;
    });
}

uint8_t* tarvo_get_buffer(tarvo_image* image)
{
    // Does not go through Attempt(), so a null return sets no error text. The pointer leads into
    // the object's own pixels: writes through it change the picture, and a call that replaces the
    // picture, such as a clip, leaves it dangling.
    if (image == nullptr || image->Image.IsEmpty())
        return nullptr;
    return image->Image.Pixels.data();
}

const char* tarvo_get_error_message(const tarvo_image* image)
{
    return image != nullptr ? image->Error.c_str() : c_NoObject;
}

}  // extern "C"
