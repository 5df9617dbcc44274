#include "platform/Text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/Render/Texture2D.h"

namespace Platform {
namespace {

// Texels left free between glyphs, so that filtering at a glyph's edge never reads its neighbour.
constexpr int c_Gap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height, std::string name)
    : m_Width(width), m_Height(height), m_Texture(std::make_shared<Texture2D>(width, height, TextureFormat::R8))
{
    m_Texture->Name = std::move(name);
    m_Texture->SetFilterMode(FilterMode::Bilinear);
    m_Texture->SetWrapMode(WrapMode::Clamp);
    m_Skyline.push_back({0, 0, width});
}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<glm::ivec2> GlyphAtlas::FindPosition(int width, int height, size_t& nodeIndex) const
{
    // Bottom-left rule: the lowest place, then the leftmost.
    std::optional<glm::ivec2> best;
    for (size_t i = 0; i < m_Skyline.size(); ++i) {
        const int x = m_Skyline[i].X;
        if (x + width > m_Width)
            break;
        int y = 0;
        int covered = 0;
        for (size_t j = i; j < m_Skyline.size() && covered < width; ++j) {
            y = std::max(y, m_Skyline[j].Y);
            covered += m_Skyline[j].Width;
        }
        if (y + height > m_Height)
            continue;
        if (!best || y < best->y) {
            best = glm::ivec2(x, y);
            nodeIndex = i;
        }
    }
    return best;
}

void GlyphAtlas::AddSkylineLevel(size_t nodeIndex, int x, int y, int width, int height)
{
    m_Skyline.insert(m_Skyline.begin() + static_cast<ptrdiff_t>(nodeIndex), SkylineNode{x, y + height, width});
    // The nodes the new level now covers shrink or go.
    for (size_t i = nodeIndex + 1; i < m_Skyline.size();) {
        SkylineNode& node = m_Skyline[i];
        const int end = x + width;
        if (node.X >= end)
            break;
        const int shrink = end - node.X;
        if (shrink >= node.Width) {
            m_Skyline.erase(m_Skyline.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        node.X += shrink;
        node.Width -= shrink;
        break;
    }
    // Neighbours at the same height merge.
    for (size_t i = 0; i + 1 < m_Skyline.size();) {
        if (m_Skyline[i].Y == m_Skyline[i + 1].Y) {
            m_Skyline[i].Width += m_Skyline[i + 1].Width;
            m_Skyline.erase(m_Skyline.begin() + static_cast<ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

std::optional<RectInt> GlyphAtlas::TryAdd(int width, int height, const uint8_t* pixels)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Room for the gap on the right and above, except where the atlas ends anyway.
    const int paddedWidth = std::min(width + c_Gap, m_Width);
    const int paddedHeight = std::min(height + c_Gap, m_Height);
    size_t nodeIndex = 0;
    std::optional<glm::ivec2> place = FindPosition(paddedWidth, paddedHeight, nodeIndex);
    if (!place || place->x + width > m_Width || place->y + height > m_Height)
        return std::nullopt;
    AddSkylineLevel(nodeIndex, place->x, place->y, paddedWidth, paddedHeight);

    // Texture rows run bottom-up: the block's top row goes highest.
    std::span<uint8_t> texels = m_Texture->GetRawTextureData();
    for (int row = 0; row < height; ++row) {
        const int y = place->y + height - 1 - row;
        std::memcpy(texels.data() + static_cast<size_t>(y) * m_Width + place->x,
                    pixels + static_cast<size_t>(row) * width, static_cast<size_t>(width));
    }
    ++m_GlyphCount;
    m_Pending = true;
    return RectInt{place->x, place->y, width, height};
}

const std::shared_ptr<Texture2D>& GlyphAtlas::Texture()
{
    // Once applied, the texture brings its pixels to a new device by itself.
    if (m_Pending || !m_Uploaded) {
        m_Texture->Apply(false);
        m_Pending = false;
        m_Uploaded = true;
    }
    return m_Texture;
}

}  // namespace Platform
