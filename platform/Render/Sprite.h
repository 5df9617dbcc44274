#pragma once
// A picture to draw: a texture, the rectangle of it that the picture covers (in pixels, from the
// lower-left corner), a pivot (the point the sprite is placed by, 0 to 1 across the rectangle)
// and pixels per world unit (100 in this game).

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform {

class Texture;

class Sprite {
public:
    /// A sprite of the whole texture, pivot at its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    /// A sprite of `rect` (x, y, width, height in pixels) of the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// The texture the sprite reads.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// The covered rectangle in pixels: x, y, width, height.
    glm::vec4 Rect() const { return m_Rect; }
    /// The pivot, 0 to 1 across the rectangle.
    glm::vec2 Pivot() const { return m_Pivot; }
    /// Pixels per world unit.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// Size in world units (the rectangle's size over pixels per unit).
    glm::vec2 Size() const { return glm::vec2(m_Rect.z, m_Rect.w) / m_PixelsPerUnit; }

    /// A name for messages (the resource path, usually).
    std::string Name;

private:
    Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit);

    std::shared_ptr<Texture> m_Texture;
    glm::vec4 m_Rect;
    glm::vec2 m_Pivot;
    float m_PixelsPerUnit;
};

}  // namespace Platform
