#pragma once
// Owns one native image object and turns the library's failures into exceptions whose message is
// the library's own error text for that object. The library is never handed a null object: a
// handle whose object is gone (disposed) reads as an empty image and refuses every operation.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"
#include "tarvo/Tarvo.h"

namespace Oskelt::Tarvo {

class TarvoHandle {
public:
    /// Creates the native object ("tarvo_create"); throws std::runtime_error when the library gives none.
    TarvoHandle();
    /// Frees the native object unless Dispose() already did.
    ~TarvoHandle();
    TarvoHandle(const TarvoHandle&) = delete;
    TarvoHandle& operator=(const TarvoHandle&) = delete;

    /// Frees the native object; later calls do nothing. Operations on a disposed handle throw
    /// std::runtime_error; its getters read as an empty image.
    void Dispose();
    /// True once the native object has been freed.
    bool IsDisposed() const { return m_Disposed.load(); }

    /// Decodes an encoded image file (an empty one passes no data); throws std::runtime_error on failure.
    void Load(std::span<const uint8_t> data);
    /// Takes tightly packed pixels, rows bottom first; reports nothing. The library is told the
    /// length of `data`: too few bytes for the size (or none) leave the image empty.
    void Load(std::span<const uint8_t> data, int width, int height, TarvoFormat format);
    /// Makes this object a copy of the image `handle` holds; throws std::runtime_error on failure.
    void Load(const TarvoHandle& handle);

    /// Width in pixels.
    int GetWidth() const;
    /// Height in pixels.
    int GetHeight() const;
    /// Pixel format.
    TarvoFormat GetFormat() const;

    /// Writes the pixels (width × height × bytes per pixel) into the `size` bytes at `memory`;
    /// throws with the library's message on failure, also when `size` is too small (nothing written).
    void CopyToMemory(void* memory, size_t size);
    /// Writes the pixels into `buffer`; the same rules.
    void CopyToMemory(std::span<uint8_t> buffer) { CopyToMemory(buffer.data(), buffer.size()); }
    /// Resamples to `width` × `height`; throws on failure.
    void Resize(int width, int height);
    /// Keeps the rectangle at (x, y) counted from the bottom-left pixel; throws on failure.
    void Clip(int x, int y, int width, int height);
    /// The native pixel buffer (null when empty).
    uint8_t* GetBuffer();

private:
    [[noreturn]] void ThrowException() const;
    // The live native object; throws when it has been freed.
    tarvo_image* Object() const;

    tarvo_image* m_Handle;
    std::atomic<bool> m_Disposed{false};
};

}  // namespace Oskelt::Tarvo
