#pragma once
// The pool of temporary render textures. A texture taken with Get is the caller's until it gives
// it back with Release; a free texture of the same size and format is handed out again instead of
// making a new one. Free textures that nobody took or gave back during a whole frame are freed at
// the end of that frame (EndFrame, run by the render pipeline in the present phase).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Render/RenderTexture.h"

namespace Platform {

class RenderTexturePool {
public:
    /// The pool behind RenderTexture::GetTemporary.
    static RenderTexturePool& Shared();

    /// A free texture of exactly that size and format (bilinear, clamped), or a new one.
    std::shared_ptr<RenderTexture> Get(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    /// Makes a texture taken from this pool free again; null and textures already free are ignored,
    /// and a texture the pool never handed out is refused with a warning.
    void Release(const std::shared_ptr<RenderTexture>& texture);
    /// Ends a frame: frees the free textures that were neither taken nor given back during it.
    void EndFrame();
    /// Frees every free texture now.
    void Trim();
    /// Frees the free textures of that size and format now.
    void Trim(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    /// Textures handed out and not given back.
    int InUseCount() const;
    /// Free textures kept for reuse.
    int FreeCount() const;

private:
    struct Entry {
        std::shared_ptr<RenderTexture> Texture;
        bool InUse = false;
        uint64_t LastUsedFrame = 0;
    };
    std::vector<Entry> m_Entries;
    uint64_t m_Frame = 0;
};

}  // namespace Platform
