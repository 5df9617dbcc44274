#pragma once
// The native image library's entry points. The library is loaded from the program's own folder on
// the first call of any of them, and each entry point is looked up once, on its own first call,
// however many threads make it at the same time; a missing library or entry point throws
// NativeLibraryError from the call that needs it (and the next call tries again). Any thread.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"
#include "tarvo/Tarvo.h"

namespace Oskelt::Tarvo {

class Interop {
public:
    /// The library's name, without the platform's file suffix.
    static constexpr const char* LIBRARY_NAME = "libTarvo";

    /// "tarvo_create": a new, empty image object (null when the library is out of memory).
    static tarvo_image* Create();
    /// "tarvo_free": releases an image object.
    static void Free(tarvo_image* handle);
    /// "tarvo_load": decodes an image file; false on failure.
    static bool Load(tarvo_image* handle, const uint8_t* data, uint32_t length);
    /// "tarvo_load_raw": takes tightly packed pixels from the `length` bytes at `pixels`; reports nothing.
    static void LoadRaw(tarvo_image* handle, const uint8_t* pixels, size_t length, int32_t width, int32_t height,
                        TarvoFormat format);
    /// "tarvo_get_width".
    static int32_t GetWidth(tarvo_image* handle);
    /// "tarvo_get_height".
    static int32_t GetHeight(tarvo_image* handle);
    /// "tarvo_get_format".
    static TarvoFormat GetFormat(tarvo_image* handle);
    /// "tarvo_copy_to_memory": writes width × height × bytes-per-pixel bytes into the
    /// `destinationSize` bytes at `destination`; false on failure (also when they are too few).
    static bool CopyToMemory(tarvo_image* handle, void* destination, size_t destinationSize);
    /// "tarvo_resize"; false on failure.
    static bool Resize(tarvo_image* handle, int32_t width, int32_t height);
    /// "tarvo_clip"; false on failure.
    static bool Clip(tarvo_image* handle, int32_t x, int32_t y, int32_t width, int32_t height);
    /// "tarvo_copy_from": makes `handle` a copy of `source`; false on failure.
    static bool CopyFrom(tarvo_image* handle, const tarvo_image* source);
    /// "tarvo_get_buffer": the object's pixels.
    static uint8_t* GetBuffer(tarvo_image* handle);
    /// "tarvo_get_error_message": the object's last failure, owned by the library (may be null).
    static const char* GetErrorMessage(tarvo_image* handle);

    /// An error text of the library as a string; a clear stand-in when it is null or empty, so a
    /// failure always explains itself and a null text is never read.
    static std::string ErrorText(const char* text);
};

}  // namespace Oskelt::Tarvo
