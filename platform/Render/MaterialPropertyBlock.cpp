/*
 * Keeps one renderer's values in a sheet of its own; reads see this sheet alone, never the
 * material's values.
 */
#include "platform/Render/MaterialPropertyBlock.h"

#include "platform/Render/Texture.h"

namespace Platform {

void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture> texture)
{
    // A null texture removes the entry, so the block stops setting the property.
    if (texture)
        m_Values.Set(id, std::move(texture));
    else
        m_Values.Remove(id);
}

void MaterialPropertyBlock::SetTextureScaleOffset(int textureId, glm::vec2 scale, glm::vec2 offset)
{
    // Replaces all four components at once, scale in xy and offset in zw, so no earlier value is
    // read.
    m_Values.Set(TextureScaleOffsetID(textureId), glm::vec4(scale, offset));
}

float MaterialPropertyBlock::GetFloat(int id, float fallback) const
{
    PropertyLookup lookup;
    lookup.Push(&m_Values);
    return lookup.FindFloat(id, fallback);
}

glm::vec4 MaterialPropertyBlock::GetVector(int id, glm::vec4 fallback) const
{
    const PropertyValue* value = m_Values.Find(id);
    if (const auto* vector = value ? std::get_if<glm::vec4>(value) : nullptr)
        return *vector;
    return fallback;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const
{
    const PropertyValue* value = m_Values.Find(id);
    if (const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr)
        return *texture;
    return nullptr;
}

}  // namespace Platform
