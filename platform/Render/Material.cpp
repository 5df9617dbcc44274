/*
 * Holds shader parameters in one sheet keyed by integer id, beside a shader pointer that the
 * constructor and SetShader keep non-null. Vector and texture reads fall back to a default when
 * the id is absent or holds another type. A texture's scale and offset share one vector under an
 * id derived from the texture's, so each setter reads the pair and writes back both halves.
 */
#include "platform/Render/Material.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Render/Shader.h"
#include "platform/Render/Texture.h"

namespace Platform {

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader))
{
    if (!m_Shader)
        throw std::invalid_argument("A material needs a shader");
    // The name is taken once; SetShader leaves it as it is.
    Name = m_Shader->Name();
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    if (!shader)
        throw std::invalid_argument("A material needs a shader");
    m_Shader = std::move(shader);
}

int Material::PassCount() const
{
    return m_Shader->PassCount();
}

float Material::GetFloat(int id) const
{
    PropertyLookup lookup;
    lookup.Push(&m_Values);
    return lookup.FindFloat(id);
}

glm::vec4 Material::GetVector(int id) const
{
    const PropertyValue* value = m_Values.Find(id);
    if (const auto* vector = value ? std::get_if<glm::vec4>(value) : nullptr)
        return *vector;
    return glm::vec4(0);
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture)
{
    // Null removes the entry instead of storing an empty pointer, so HasProperty then returns
    // false.
    if (texture)
        m_Values.Set(id, std::move(texture));
    else
        m_Values.Remove(id);
}

std::shared_ptr<Texture> Material::GetTexture(int id) const
{
    const PropertyValue* value = m_Values.Find(id);
    if (const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr)
        return *texture;
    return nullptr;
}

glm::vec4 Material::ScaleOffset(int textureId) const
{
    const PropertyValue* value = m_Values.Find(TextureScaleOffsetID(textureId));
    if (const auto* vector = value ? std::get_if<glm::vec4>(value) : nullptr)
        return *vector;
    return {1, 1, 0, 0};
}

void Material::SetTextureScale(int textureId, glm::vec2 scale)
{
    // With nothing set, a scale of (2, 3) stores (2, 3, 0, 0): the offset half comes from the
    // default.
    const glm::vec4 current = ScaleOffset(textureId);
    m_Values.Set(TextureScaleOffsetID(textureId), glm::vec4(scale, current.z, current.w));
}

void Material::SetTextureOffset(int textureId, glm::vec2 offset)
{
    const glm::vec4 current = ScaleOffset(textureId);
    m_Values.Set(TextureScaleOffsetID(textureId), glm::vec4(current.x, current.y, offset));
}

glm::vec2 Material::GetTextureScale(int textureId) const
{
    const glm::vec4 value = ScaleOffset(textureId);
    return {value.x, value.y};
}

glm::vec2 Material::GetTextureOffset(int textureId) const
{
    const glm::vec4 value = ScaleOffset(textureId);
    return {value.z, value.w};
}

void Material::EnableKeyword(std::string_view keyword)
{
    // The test keeps each keyword in the list once, in the order of enabling.
    if (!IsKeywordEnabled(keyword))
        m_Keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword)
{
    std::erase(m_Keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

}  // namespace Platform
