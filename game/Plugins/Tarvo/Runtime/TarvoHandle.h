#pragma once
// Owns one native image object and turns the library's failures into exceptions whose message is
// the library's own error text for that object.

#include <atomic>
#include <cstdint>
#include <span>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"
#include "tarvo/Tarvo.h"

namespace Oskelt::Tarvo {

class TarvoHandle {
public:
    /// Creates the native object ("tarvo_create").
    TarvoHandle();
    /// Frees the native object unless Dispose() already did.
    ~TarvoHandle();
    TarvoHandle(const TarvoHandle&) = delete;
    TarvoHandle& operator=(const TarvoHandle&) = delete;

    /// Frees the native object; later calls do nothing. Operations on a disposed handle throw.
    void Dispose();
    /// True once the native object has been freed.
    bool IsDisposed() const { return m_Disposed.load(); }

    /// Decodes an encoded image file (an empty one passes no data); throws std::runtime_error on failure.
    void Load(std::span<const uint8_t> data);
    /// Takes tightly packed pixels, rows bottom first; reports nothing. Throws std::invalid_argument
    /// when `data` is shorter than such an image, so the library never reads past its end.
    void Load(std::span<const uint8_t> data, int width, int height, TarvoFormat format);
    /// Makes this object a copy of the image `handle` holds; throws std::runtime_error on failure.
    void Load(const TarvoHandle& handle);

    /// Width in pixels.
    int GetWidth() const;
    /// Height in pixels.
    int GetHeight() const;
    /// Pixel format.
    TarvoFormat GetFormat() const;

    /// Writes the pixels (width × height × bytes per pixel) at `memory`; throws on failure.
    void CopyToMemory(void* memory);
    /// Writes the pixels into `buffer`; throws std::invalid_argument when it is too small for them.
    void CopyToMemory(std::span<uint8_t> buffer);
    /// Resamples to `width` × `height`; throws on failure.
    void Resize(int width, int height);
    /// Keeps the rectangle at (x, y) counted from the bottom-left pixel; throws on failure.
    void Clip(int x, int y, int width, int height);
    /// The native pixel buffer (null when empty).
    uint8_t* GetBuffer();

private:
    [[noreturn]] void ThrowException() const;

    tarvo_image* m_Handle;
    std::atomic<bool> m_Disposed{false};
};

}  // namespace Oskelt::Tarvo
