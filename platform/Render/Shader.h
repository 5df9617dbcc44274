#pragma once
// A shader: named passes parsed from a shader file (format in ShaderSource.h), compiled per
// combination of enabled keywords on first use. Shaders are found by name once and kept for the
// whole run; the static members give the global values and keywords every draw sees.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Render/ShaderProperty.h"
#include "platform/Render/ShaderSource.h"

namespace Platform {

class PropertyLookup;
class Texture;

class Shader {
public:
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The shader of that name, read from the asset store ("Shaders/" + name, kind Shader) on first
    /// use; null (with an error logged once) when there is no such file. A malformed file throws
    /// ShaderFormatError.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// A shader from source text (not cached by name); its shared pieces come from the asset store.
    static std::shared_ptr<Shader> FromSource(std::string name, std::string_view text);

    /// The shader's name.
    const std::string& Name() const { return m_Name; }
    /// Number of passes.
    int PassCount() const { return static_cast<int>(m_Source.Passes.size()); }
    /// A pass as written; throws std::out_of_range for a pass the shader does not have.
    const ShaderPassSource& Pass(int pass) const;
    /// The number of the pass of that name, or -1.
    int FindPass(std::string_view name) const;
    /// The keywords the shader is compiled with or without.
    const std::vector<std::string>& Keywords() const { return m_Source.Keywords; }

    /// The variant of enabled keywords: bit i for Keywords()[i] when `enabled` or the globals hold it.
    uint32_t VariantOf(const std::vector<std::string>& enabled) const;
    /// The enabled keywords of a variant, space-separated.
    std::string VariantName(uint32_t variant) const;
    /// The compiled program of a pass and variant on the current device (compiled on first use).
    uint32_t Program(int pass, uint32_t variant) const;
    /// The blending of a pass with its property-driven factors read from `properties`.
    BlendState Blend(int pass, const PropertyLookup& properties) const;

    /// Sets a global float.
    static void SetGlobalFloat(int id, float value);
    /// Sets a global float by name.
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    /// A global float, 0 when unset.
    static float GetGlobalFloat(int id);
    /// Sets a global vector.
    static void SetGlobalVector(int id, glm::vec4 value);
    /// Sets a global colour.
    static void SetGlobalColor(int id, Color value);
    /// Sets a global texture.
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
    /// Enables a global keyword.
    static void EnableKeyword(std::string_view keyword);
    /// Disables a global keyword.
    static void DisableKeyword(std::string_view keyword);
    /// True while a global keyword is enabled.
    static bool IsKeywordEnabled(std::string_view keyword);

private:
    Shader(std::string name, ShaderSource source);
    std::string StageSource(const ShaderPassSource& pass, uint32_t variant, bool vertex) const;

    std::string m_Name;
    ShaderSource m_Source;
    mutable std::unordered_map<uint64_t, uint32_t> m_Programs;  // (pass << 32 | variant) → program
    mutable uint64_t m_Generation = 0;
};

}  // namespace Platform
