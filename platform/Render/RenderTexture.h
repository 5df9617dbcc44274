#pragma once
// A texture the device draws into: no depth buffer, bilinear and clamped by default, holding
// premultiplied alpha. Its storage is made on first use (or by Create) and freed by Release.
// Temporary render textures come from a pool keyed by size and format (RenderTexturePool).

#include <cstdint>
#include <memory>

#include "platform/Render/Texture.h"

namespace Platform {

class RenderTexture : public Texture {
public:
    /// A render texture of `width` × `height` (RGBA32 or RGB24); no storage is made yet.
    RenderTexture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~RenderTexture() override;

    /// Makes the storage now (contents undefined); true when it exists afterwards.
    bool Create();
    /// Frees the storage; the next use makes it again, with undefined contents.
    void Release();
    /// True while storage exists on the current device.
    bool IsCreated() const { return HasStorage(); }

    /// Changes the width; frees the storage when the width changes.
    void SetWidth(int width);
    /// Changes the height; frees the storage when the height changes.
    void SetHeight(int height);
    /// Counts the times the texture was made the drawing target: a changed count means its
    /// content may have changed (what caches of drawn pictures compare).
    uint64_t ContentVersion() const { return m_ContentVersion; }

    /// True for a texture handed out by the temporary pool.
    bool IsTemporary() const { return m_Temporary; }

    /// A temporary texture of that size and format from the pool (reused when one is free);
    /// give it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                                       TextureFormat format = TextureFormat::RGBA32);
    /// Gives a temporary texture back to the pool; null is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    /// The render target that read-backs read from; null is the screen.
    static RenderTexture* Active();
    /// Sets the active render target (null: the screen).
    static void SetActive(RenderTexture* texture);

    /// Points the device's drawing at `target` (null: the screen) with a viewport over all of it.
    static void BindTarget(RenderTexture* target);

private:
    friend class RenderTexturePool;
    bool m_Temporary = false;
    uint64_t m_ContentVersion = 0;
};

}  // namespace Platform
