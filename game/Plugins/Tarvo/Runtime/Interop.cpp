#include "game/Plugins/Tarvo/Runtime/Interop.h"

#include <atomic>
#include <string>

#include "game/Plugins/Tarvo/Runtime/NativeLibrary.h"

namespace Oskelt::Tarvo {

namespace {

// Never unloaded: the image worker may still be inside the library while the program exits.
NativeLibrary& Library()
{
    static NativeLibrary* library = new NativeLibrary(Interop::LIBRARY_NAME);
    return *library;
}

// One entry point, resolved on its first call and remembered. The signatures come from the
// library's own header, so the two cannot drift apart.
template <class Function>
class EntryPoint {
public:
    explicit constexpr EntryPoint(const char* name) : m_Name(name) {}

    Function operator*()
    {
        void* address = m_Address.load(std::memory_order_acquire);
        if (address == nullptr) {
            address = Library().Resolve(m_Name);
            m_Address.store(address, std::memory_order_release);
        }
        return reinterpret_cast<Function>(address);
    }

private:
    const char* m_Name;
    std::atomic<void*> m_Address{nullptr};
};

EntryPoint<decltype(&tarvo_create)> s_Create{"tarvo_create"};
EntryPoint<decltype(&tarvo_free)> s_Free{"tarvo_free"};
EntryPoint<decltype(&tarvo_load)> s_Load{"tarvo_load"};
EntryPoint<decltype(&tarvo_load_raw)> s_LoadRaw{"tarvo_load_raw"};
EntryPoint<decltype(&tarvo_get_width)> s_GetWidth{"tarvo_get_width"};
EntryPoint<decltype(&tarvo_get_height)> s_GetHeight{"tarvo_get_height"};
EntryPoint<decltype(&tarvo_get_format)> s_GetFormat{"tarvo_get_format"};
EntryPoint<decltype(&tarvo_copy_to_memory)> s_CopyToMemory{"tarvo_copy_to_memory"};
EntryPoint<decltype(&tarvo_resize)> s_Resize{"tarvo_resize"};
EntryPoint<decltype(&tarvo_clip)> s_Clip{"tarvo_clip"};
EntryPoint<decltype(&tarvo_copy_from)> s_CopyFrom{"tarvo_copy_from"};
EntryPoint<decltype(&tarvo_get_buffer)> s_GetBuffer{"tarvo_get_buffer"};
EntryPoint<decltype(&tarvo_get_error_message)> s_GetErrorMessage{"tarvo_get_error_message"};

// A result byte counts on its low 8 bits only.
bool Succeeded(uint8_t result) { return result != 0; }

}  // namespace

tarvo_image* Interop::Create() { return (*s_Create)(); }

void Interop::Free(tarvo_image* handle) { (*s_Free)(handle); }

bool Interop::Load(tarvo_image* handle, const uint8_t* data, uint32_t length)
{
    return Succeeded((*s_Load)(handle, data, length));
}

void Interop::LoadRaw(tarvo_image* handle, const uint8_t* pixels, int32_t width, int32_t height, TarvoFormat format)
{
    (*s_LoadRaw)(handle, pixels, width, height, static_cast<uint8_t>(format));
}

int32_t Interop::GetWidth(tarvo_image* handle) { return (*s_GetWidth)(handle); }

int32_t Interop::GetHeight(tarvo_image* handle) { return (*s_GetHeight)(handle); }

TarvoFormat Interop::GetFormat(tarvo_image* handle) { return static_cast<TarvoFormat>((*s_GetFormat)(handle)); }

bool Interop::CopyToMemory(tarvo_image* handle, void* destination)
{
    return Succeeded((*s_CopyToMemory)(handle, destination));
}

bool Interop::Resize(tarvo_image* handle, int32_t width, int32_t height)
{
    return Succeeded((*s_Resize)(handle, width, height));
}

bool Interop::Clip(tarvo_image* handle, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return Succeeded((*s_Clip)(handle, x, y, width, height));
}

bool Interop::CopyFrom(tarvo_image* handle, const tarvo_image* source)
{
    return Succeeded((*s_CopyFrom)(handle, source));
}

uint8_t* Interop::GetBuffer(tarvo_image* handle) { return (*s_GetBuffer)(handle); }

const char* Interop::GetErrorMessage(tarvo_image* handle) { return (*s_GetErrorMessage)(handle); }

}  // namespace Oskelt::Tarvo
