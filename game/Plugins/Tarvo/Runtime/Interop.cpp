#include "game/Plugins/Tarvo/Runtime/Interop.h"

#include "game/Plugins/Tarvo/Runtime/NativeLibrary.h"

namespace Oskelt::Tarvo {

namespace {

// Never unloaded: the image worker may still be inside the library while the program exits.
NativeLibrary& Library()
{
    static NativeLibrary* library = new NativeLibrary(Interop::LIBRARY_NAME);
    return *library;
}

// Each entry point below is held in a function-local static initialised from this, so the language
// resolves it exactly once even when several threads make the first call together (a failed
// lookup leaves it unset, to be tried again). The types come from the library's own header, so
// the two cannot drift apart.
template <class Function>
Function Resolve(const char* name)
{
    return reinterpret_cast<Function>(Library().Resolve(name));
}

// A result byte counts on its low 8 bits only.
bool Succeeded(uint8_t result) { return result != 0; }

}  // namespace

tarvo_image* Interop::Create()
{
    static const auto entry = Resolve<decltype(&tarvo_create)>("tarvo_create");
    return entry();
}

void Interop::Free(tarvo_image* handle)
{
    static const auto entry = Resolve<decltype(&tarvo_free)>("tarvo_free");
    entry(handle);
}

bool Interop::Load(tarvo_image* handle, const uint8_t* data, uint32_t length)
{
    static const auto entry = Resolve<decltype(&tarvo_load)>("tarvo_load");
    return Succeeded(entry(handle, data, length));
}

void Interop::LoadRaw(tarvo_image* handle, const uint8_t* pixels, size_t length, int32_t width, int32_t height,
                      TarvoFormat format)
{
    static const auto entry = Resolve<decltype(&tarvo_load_raw)>("tarvo_load_raw");
    entry(handle, pixels, length, width, height, static_cast<uint8_t>(format));
}

int32_t Interop::GetWidth(tarvo_image* handle)
{
    static const auto entry = Resolve<decltype(&tarvo_get_width)>("tarvo_get_width");
    return entry(handle);
}

int32_t Interop::GetHeight(tarvo_image* handle)
{
    static const auto entry = Resolve<decltype(&tarvo_get_height)>("tarvo_get_height");
    return entry(handle);
}

TarvoFormat Interop::GetFormat(tarvo_image* handle)
{
    static const auto entry = Resolve<decltype(&tarvo_get_format)>("tarvo_get_format");
    return static_cast<TarvoFormat>(entry(handle));
}

bool Interop::CopyToMemory(tarvo_image* handle, void* destination, size_t destinationSize)
{
    static const auto entry = Resolve<decltype(&tarvo_copy_to_memory)>("tarvo_copy_to_memory");
    return Succeeded(entry(handle, destination, destinationSize));
}

bool Interop::Resize(tarvo_image* handle, int32_t width, int32_t height)
{
    static const auto entry = Resolve<decltype(&tarvo_resize)>("tarvo_resize");
    return Succeeded(entry(handle, width, height));
}

bool Interop::Clip(tarvo_image* handle, int32_t x, int32_t y, int32_t width, int32_t height)
{
    static const auto entry = Resolve<decltype(&tarvo_clip)>("tarvo_clip");
    return Succeeded(entry(handle, x, y, width, height));
}

bool Interop::CopyFrom(tarvo_image* handle, const tarvo_image* source)
{
    static const auto entry = Resolve<decltype(&tarvo_copy_from)>("tarvo_copy_from");
    return Succeeded(entry(handle, source));
}

uint8_t* Interop::GetBuffer(tarvo_image* handle)
{
    static const auto entry = Resolve<decltype(&tarvo_get_buffer)>("tarvo_get_buffer");
    return entry(handle);
}

const char* Interop::GetErrorMessage(tarvo_image* handle)
{
    static const auto entry = Resolve<decltype(&tarvo_get_error_message)>("tarvo_get_error_message");
    return entry(handle);
}

std::string Interop::ErrorText(const char* text)
{
    if (text == nullptr || *text == '\0')
        return "The image library reported a failure but gave no reason";
    return text;
}

}  // namespace Oskelt::Tarvo
