/*
 * Builds sprites through two factories that reject a null texture, and a size or scale of zero or
 * less, before the private constructor runs; the short form fills in the whole texture and passes
 * on to the full one.
 */
#include "platform/Render/Sprite.h"

#include <stdexcept>

#include "platform/Render/Texture.h"

namespace Platform {

Sprite::Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit)
{
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit)
{
    // Checked here too, because the size is read through the pointer before the other overload can
    // test it.
    if (!texture)
        throw std::invalid_argument("A sprite needs a texture");
    const glm::vec4 rect(0, 0, texture->Width(), texture->Height());
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                       float pixelsPerUnit)
{
    if (!texture)
        throw std::invalid_argument("A sprite needs a texture");
    if (rect.z <= 0 || rect.w <= 0 || pixelsPerUnit <= 0)
        throw std::invalid_argument("A sprite needs a positive size and pixels per unit");
    auto sprite = std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
    // Read through the member, since the parameter was moved from on the line before.
    sprite->Name = sprite->m_Texture->Name;
    return sprite;
}

}  // namespace Platform
