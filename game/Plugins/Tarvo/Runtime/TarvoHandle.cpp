#include "game/Plugins/Tarvo/Runtime/TarvoHandle.h"

#include <new>
#include <stdexcept>
#include <string>

#include "game/Plugins/Tarvo/Runtime/Interop.h"
#include "platform/Core/Log.h"

namespace Oskelt::Tarvo {

namespace {

// Bytes of a raw image of that size and format; 0 when the library would refuse it anyway.
size_t RawBytes(int width, int height, TarvoFormat format)
{
    if (width <= 0 || height <= 0 || (format != TarvoFormat::RGB && format != TarvoFormat::RGBA))
        return 0;
    return static_cast<size_t>(width) * static_cast<size_t>(height) *
           static_cast<size_t>(TarvoFormatExtension::BytesPerPixel(format));
}

}  // namespace

TarvoHandle::TarvoHandle() : m_Handle(Interop::Create())
{
    if (m_Handle == nullptr)
        throw std::bad_alloc();
}

TarvoHandle::~TarvoHandle()
{
    try {
        Dispose();
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("Could not free an image object: ") + error.what());
    }
}

void TarvoHandle::Dispose()
{
    if (m_Disposed.exchange(true))
        return;
    Interop::Free(m_Handle);
    // The library answers a null object with a failure and its own message, never a crash.
    m_Handle = nullptr;
}

void TarvoHandle::ThrowException() const
{
    const char* message = Interop::GetErrorMessage(m_Handle);
    throw std::runtime_error(message != nullptr && *message != '\0' ? message : "The image library reported a failure");
}

void TarvoHandle::Load(std::span<const uint8_t> data)
{
    const uint8_t* first = data.empty() ? nullptr : data.data();
    if (data.size() > UINT32_MAX)
        throw std::invalid_argument("An image file of " + std::to_string(data.size()) + " bytes is too large to decode");
    if (!Interop::Load(m_Handle, first, static_cast<uint32_t>(data.size())))
        ThrowException();
}

void TarvoHandle::Load(std::span<const uint8_t> data, int width, int height, TarvoFormat format)
{
    const size_t needed = RawBytes(width, height, format);
    if (!data.empty() && data.size() < needed)
        throw std::invalid_argument("Raw pixels of " + std::to_string(data.size()) + " bytes are too few for a " +
                                    std::to_string(width) + " x " + std::to_string(height) + " image of " +
                                    std::to_string(needed) + " bytes");
    Interop::LoadRaw(m_Handle, data.empty() ? nullptr : data.data(), width, height, format);
}

void TarvoHandle::Load(const TarvoHandle& handle)
{
    if (!Interop::CopyFrom(m_Handle, handle.m_Handle))
        ThrowException();
}

int TarvoHandle::GetWidth() const { return Interop::GetWidth(m_Handle); }

int TarvoHandle::GetHeight() const { return Interop::GetHeight(m_Handle); }

TarvoFormat TarvoHandle::GetFormat() const { return Interop::GetFormat(m_Handle); }

void TarvoHandle::CopyToMemory(void* memory)
{
    if (!Interop::CopyToMemory(m_Handle, memory))
        ThrowException();
}

void TarvoHandle::CopyToMemory(std::span<uint8_t> buffer)
{
    const size_t needed = RawBytes(GetWidth(), GetHeight(), GetFormat());
    if (buffer.size() < needed)
        throw std::invalid_argument("A buffer of " + std::to_string(buffer.size()) + " bytes cannot hold the image's " +
                                    std::to_string(needed) + " bytes");
    CopyToMemory(static_cast<void*>(buffer.data()));
}

void TarvoHandle::Resize(int width, int height)
{
    if (!Interop::Resize(m_Handle, width, height))
        ThrowException();
}

void TarvoHandle::Clip(int x, int y, int width, int height)
{
    if (!Interop::Clip(m_Handle, x, y, width, height))
        ThrowException();
}

uint8_t* TarvoHandle::GetBuffer() { return Interop::GetBuffer(m_Handle); }

}  // namespace Oskelt::Tarvo
