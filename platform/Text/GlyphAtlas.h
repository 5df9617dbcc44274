#pragma once
// One glyph atlas: a single-channel texture that distance-field glyphs are packed into as they
// are first used (skyline packing, one texel apart). The pixels stay on the CPU; glyphs added
// since the last upload reach the device the next time the texture is asked for drawing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Render/RenderTypes.h"

namespace Platform {

class Texture2D;

class GlyphAtlas {
public:
    /// An empty atlas of `width` × `height` texels.
    GlyphAtlas(int width, int height, std::string name);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Copies a block of `width` × `height` bytes (top row first) into free space; its texel
    /// rectangle (lower-left corner, rows bottom-up as textures store them), or none when the
    /// atlas has no room for it.
    std::optional<RectInt> TryAdd(int width, int height, const uint8_t* pixels);

    /// The texture for drawing: glyphs added since the last call are uploaded to the current device first.
    const std::shared_ptr<Texture2D>& Texture();
    /// The texture as it stands on the CPU (no upload; for reading the pixels).
    const Texture2D& CpuTexture() const { return *m_Texture; }
    /// True when glyphs were added since the last upload.
    bool HasPendingUpload() const { return m_Pending; }
    /// Number of glyphs placed.
    int GlyphCount() const { return m_GlyphCount; }
    /// Width in texels.
    int Width() const { return m_Width; }
    /// Height in texels.
    int Height() const { return m_Height; }

private:
    struct SkylineNode {
        int X;
        int Y;
        int Width;
    };
    std::optional<glm::ivec2> FindPosition(int width, int height, size_t& nodeIndex) const;
    void AddSkylineLevel(size_t nodeIndex, int x, int y, int width, int height);

    int m_Width;
    int m_Height;
    std::shared_ptr<Texture2D> m_Texture;
    std::vector<SkylineNode> m_Skyline;
    int m_GlyphCount = 0;
    bool m_Pending = false;
    bool m_Uploaded = false;
};

}  // namespace Platform
