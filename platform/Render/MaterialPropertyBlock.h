#pragma once
// Property values for one renderer, on top of its shared material: quads and sprites share
// their materials and differ only by their blocks. A renderer keeps a copy of the block it is
// given (Renderer::SetPropertyBlock).

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Render/ShaderProperty.h"

namespace Platform {

class Texture;

class MaterialPropertyBlock {
public:
    /// Sets a float.
    void SetFloat(int id, float value) { m_Values.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    /// Sets a vector.
    void SetVector(int id, glm::vec4 value) { m_Values.Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { SetVector(PropertyToID(name), value); }
    /// Sets a colour.
    void SetColor(int id, Color value) { m_Values.Set(id, ToVec4(value)); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    /// Sets a matrix.
    void SetMatrix(int id, const glm::mat4& value) { m_Values.Set(id, value); }
    /// Sets a texture (null: the block no longer sets it).
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(PropertyToID(name), std::move(texture)); }
    /// Sets a texture's scale and offset ("<texture>_ST").
    void SetTextureScaleOffset(int textureId, glm::vec2 scale, glm::vec2 offset);

    /// A float, or `fallback` when the block does not set it.
    float GetFloat(int id, float fallback = 0) const;
    /// A vector, or `fallback`.
    glm::vec4 GetVector(int id, glm::vec4 fallback = glm::vec4(0)) const;
    /// A texture, or null.
    std::shared_ptr<Texture> GetTexture(int id) const;
    /// True when the block sets the property.
    bool HasProperty(int id) const { return m_Values.Find(id) != nullptr; }

    /// Removes every value.
    void Clear() { m_Values.Clear(); }
    /// True when the block sets nothing.
    bool IsEmpty() const { return m_Values.Empty(); }
    /// The values.
    const PropertySheet& Values() const { return m_Values; }

private:
    PropertySheet m_Values;
};

}  // namespace Platform
