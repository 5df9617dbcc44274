/*
 * Wraps one native image object: the constructor creates it, and Dispose or the destructor frees
 * it. Operations fetch the pointer through Object(), which throws once it is null, and a failure
 * the library reports becomes an exception carrying the message read from this object right after
 * the failed call. The getters test the pointer themselves and answer 0, None or null instead of
 * throwing.
 */
#include "game/Plugins/Tarvo/Runtime/TarvoHandle.h"

#include <stdexcept>
#include <string>

#include "game/Plugins/Tarvo/Runtime/Interop.h"
#include "platform/Core/Log.h"

namespace Oskelt::Tarvo {

TarvoHandle::TarvoHandle() : m_Handle(Interop::Create())
{
    if (m_Handle == nullptr)
        throw std::runtime_error("The image library could not create an image object (out of memory)");
}

TarvoHandle::~TarvoHandle()
{
    // An exception leaving a destructor would end the program, so a failed free is logged instead.
    try {
        Dispose();
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("Could not free an image object: ") + error.what());
    }
}

void TarvoHandle::Dispose()
{
    // The exchange lets only the first call through, so the destructor running after an explicit
    // Dispose does not free the object twice.
    if (m_Disposed.exchange(true))
        return;
    Interop::Free(m_Handle);
    m_Handle = nullptr;
}

tarvo_image* TarvoHandle::Object() const
{
    if (m_Handle == nullptr)
        throw std::runtime_error("The image object has already been freed");
    return m_Handle;
}

void TarvoHandle::ThrowException() const
{
    throw std::runtime_error(Interop::ErrorText(Interop::GetErrorMessage(m_Handle)));
}

void TarvoHandle::Load(std::span<const uint8_t> data)
{
    tarvo_image* object = Object();
    // The library takes a 32-bit length; without this check the cast below would cut a size of
    // 4294967296 bytes to 0.
    if (data.size() > UINT32_MAX)
        throw std::invalid_argument("An image file of " + std::to_string(data.size()) + " bytes is too large to decode");
    if (!Interop::Load(object, data.empty() ? nullptr : data.data(), static_cast<uint32_t>(data.size())))
        ThrowException();
}

void TarvoHandle::Load(std::span<const uint8_t> data, int width, int height, TarvoFormat format)
{
    Interop::LoadRaw(Object(), data.empty() ? nullptr : data.data(), data.size(), width, height, format);
}

void TarvoHandle::Load(const TarvoHandle& handle)
{
    // On failure the message is read from this object, the destination, not from `handle`.
    if (!Interop::CopyFrom(Object(), handle.Object()))
        ThrowException();
}

int TarvoHandle::GetWidth() const { return m_Handle != nullptr ? Interop::GetWidth(m_Handle) : 0; }

int TarvoHandle::GetHeight() const { return m_Handle != nullptr ? Interop::GetHeight(m_Handle) : 0; }

TarvoFormat TarvoHandle::GetFormat() const
{
    return m_Handle != nullptr ? Interop::GetFormat(m_Handle) : TarvoFormat::None;
}

void TarvoHandle::CopyToMemory(void* memory, size_t size)
{
    if (!Interop::CopyToMemory(Object(), memory, size))
        ThrowException();
}

void TarvoHandle::Resize(int width, int height)
{
    if (!Interop::Resize(Object(), width, height))
        ThrowException();
}

void TarvoHandle::Clip(int x, int y, int width, int height)
{
    if (!Interop::Clip(Object(), x, y, width, height))
        ThrowException();
}

uint8_t* TarvoHandle::GetBuffer() { return m_Handle != nullptr ? Interop::GetBuffer(m_Handle) : nullptr; }

}  // namespace Oskelt::Tarvo
