#pragma once
// A shader with property values and enabled keywords. Materials are shared by the renderers
// that use them; per-renderer values go in property blocks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Render/ShaderProperty.h"

namespace Platform {

class Shader;
class Texture;

class Material {
public:
    /// A material of `shader`; throws std::invalid_argument for none.
    explicit Material(std::shared_ptr<Shader> shader);
    /// A copy of another material: same shader, values and keywords.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    /// The shader.
    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    /// Changes the shader; values and keywords stay.
    void SetShader(std::shared_ptr<Shader> shader);
    /// Number of passes of the shader.
    int PassCount() const;

    /// Sets a float.
    void SetFloat(int id, float value) { m_Values.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    /// A float, 0 when unset.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    /// Sets a vector.
    void SetVector(int id, glm::vec4 value) { m_Values.Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { SetVector(PropertyToID(name), value); }
    /// A vector, zero when unset.
    glm::vec4 GetVector(int id) const;
    /// Sets a colour.
    void SetColor(int id, Color value) { m_Values.Set(id, ToVec4(value)); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    /// A colour, transparent black when unset.
    Color GetColor(int id) const { return ToColor(GetVector(id)); }
    /// Sets a matrix.
    void SetMatrix(int id, const glm::mat4& value) { m_Values.Set(id, value); }
    /// Sets a texture (null: unset, the shader reads opaque white).
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(PropertyToID(name), std::move(texture)); }
    /// A texture, or null.
    std::shared_ptr<Texture> GetTexture(int id) const;
    /// Sets a texture's scale ("<texture>_ST" xy); the offset stays.
    void SetTextureScale(int textureId, glm::vec2 scale);
    /// Sets a texture's offset ("<texture>_ST" zw); the scale stays.
    void SetTextureOffset(int textureId, glm::vec2 offset);
    /// A texture's scale, (1, 1) when unset.
    glm::vec2 GetTextureScale(int textureId) const;
    /// A texture's offset, (0, 0) when unset.
    glm::vec2 GetTextureOffset(int textureId) const;
    /// True when the material sets the property.
    bool HasProperty(int id) const { return m_Values.Find(id) != nullptr; }

    /// Enables a keyword of this material.
    void EnableKeyword(std::string_view keyword);
    /// Disables a keyword of this material.
    void DisableKeyword(std::string_view keyword);
    /// True while the material enables the keyword.
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// The keywords the material enables.
    const std::vector<std::string>& EnabledKeywords() const { return m_Keywords; }

    /// The values.
    const PropertySheet& Values() const { return m_Values; }

    /// A name for messages.
    std::string Name;

private:
    glm::vec4 ScaleOffset(int textureId) const;

    std::shared_ptr<Shader> m_Shader;
    PropertySheet m_Values;
    std::vector<std::string> m_Keywords;
};

}  // namespace Platform
