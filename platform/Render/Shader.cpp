/*
 * Loads shaders by name, builds the GLSL of a pass for a set of keywords, and compiles it when
 * first requested. Find goes through a cache of found and missing names, and FromSource parses
 * text into the passes that the other methods read. VariantOf turns keywords into a bit mask, and
 * Program turns a pass and such a mask into a program handle. Handles belong to one device
 * generation and are dropped when it changes. The global setters forward to ShaderGlobals, whose
 * keywords VariantOf reads as well.
 */
#include "platform/Render/Shader.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Gl/GlProfile.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/ShaderGlobals.h"

namespace Platform {
namespace {

// Seen by both stages. PremultiplyColor scales rgb by alpha and keeps alpha: (1, 0.5, 0, 0.5)
// becomes (0.5, 0.25, 0, 0.5).
constexpr std::string_view c_CommonBuiltins =
    "uniform vec4 _ScreenParams;\n"
    "vec4 PremultiplyColor(vec4 color) { return vec4(color.rgb * color.a, color.a); }\n";

constexpr std::string_view c_VertexBuiltins =
    "#define VERTEX 1\n"
    "layout(location = 0) in vec3 a_Position;\n"
    "layout(location = 1) in vec4 a_Color;\n"
    "layout(location = 2) in vec2 a_TexCoord;\n"
    "uniform mat4 _ObjectToWorld;\n"
    "uniform mat4 _MatrixV;\n"
    "uniform mat4 _MatrixP;\n"
    "uniform mat4 _MatrixVP;\n"
    "vec4 ObjectToClipPos(vec3 position) { return _MatrixVP * (_ObjectToWorld * vec4(position, 1.0)); }\n";

constexpr std::string_view c_FragmentBuiltins =
    "#define FRAGMENT 1\n"
    "layout(location = 0) out vec4 o_Color;\n";

struct ShaderCache {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> Found;
    // Names whose file was not found. They are not tried again, so a file added later in the run
    // stays unseen.
    std::set<std::string, std::less<>> Missing;
};

ShaderCache& Cache()
{
    static ShaderCache cache;
    return cache;
}

// Shared pieces come from the application package beside the shaders.
std::optional<std::string> LoadSharedPiece(std::string_view name)
{
    return AssetStore::Shared().LoadText(AssetKind::Shader, "Shaders/Include/" + std::string(name));
}

}  // namespace

Shader::Shader(std::string name, ShaderSource source) : m_Name(std::move(name)), m_Source(std::move(source)) {}

Shader::~Shader()
{
    // A handle means something only to the device generation that made it; on another it could
    // name a different program. HasCurrent comes first because cached shaders live until the
    // program exits, when there may be no device.
    if (IRenderDevice::HasCurrent() && IRenderDevice::Current().Generation() == m_Generation)
        for (const auto& [key, program] : m_Programs)
            IRenderDevice::Current().DestroyProgram(program);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    auto& cache = Cache();
    if (auto found = cache.Found.find(name); found != cache.Found.end())
        return found->second;
    if (cache.Missing.contains(name))
        return nullptr;
    auto text = AssetStore::Shared().LoadText(AssetKind::Shader, "Shaders/" + std::string(name));
    if (!text) {
        Log::Error("Shader not found: " + std::string(name));
        cache.Missing.emplace(name);
        return nullptr;
    }
    // A malformed file throws here, before anything is cached, so the next Find reads and parses
    // it again.
    auto shader = FromSource(std::string(name), *text);
    cache.Found.emplace(std::string(name), shader);
    return shader;
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string_view text)
{
    ShaderSource source = ParseShaderSource(name, text, LoadSharedPiece);
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<Shader>(new Shader(std::move(name), std::move(source)));
}

const ShaderPassSource& Shader::Pass(int pass) const
{
    if (pass < 0 || pass >= PassCount())
        throw std::out_of_range("Shader " + m_Name + " has no pass " + std::to_string(pass));
    return m_Source.Passes[pass];
}

int Shader::FindPass(std::string_view name) const
{
    for (int i = 0; i < PassCount(); ++i)
        if (m_Source.Passes[i].Name == name)
            return i;
    return -1;
}

uint32_t Shader::VariantOf(const std::vector<std::string>& enabled) const
{
    uint32_t variant = 0;
    // The order in the file fixes the bits: with keywords A, B and C, of which A and C are
    // enabled, the result is 1 | 4 = 5. An enabled keyword that the shader does not declare
    // changes nothing, so it causes no extra compilation.
    for (size_t i = 0; i < m_Source.Keywords.size(); ++i) {
        const std::string& keyword = m_Source.Keywords[i];
        if (ShaderGlobals::IsKeywordEnabled(keyword) ||
            std::find(enabled.begin(), enabled.end(), keyword) != enabled.end())
            variant |= 1u << i;
    }
    return variant;
}

std::string Shader::VariantName(uint32_t variant) const
{
    std::string name;
    for (size_t i = 0; i < m_Source.Keywords.size(); ++i)
        if (variant & (1u << i)) {
            if (!name.empty())
                name += ' ';
            name += m_Source.Keywords[i];
        }
    return name;
}

// The order of the pieces matters: the keyword defines precede all the GLSL that may test them,
// and the built-ins precede the common text and the stage that use them. The #line directives make
// compiler messages give line numbers of the shader file instead of the assembled text.
std::string Shader::StageSource(const ShaderPassSource& pass, uint32_t variant, bool vertex) const
{
    std::string text(c_ShaderPrelude);
    for (size_t i = 0; i < m_Source.Keywords.size(); ++i)
        if (variant & (1u << i))
            text += "#define " + m_Source.Keywords[i] + " 1\n";
    text += vertex ? c_VertexBuiltins : c_FragmentBuiltins;
    text += c_CommonBuiltins;
    text += "#line " + std::to_string(m_Source.CommonLine) + "\n";
    text += m_Source.Common;
    text += "#line " + std::to_string(vertex ? pass.VertexLine : pass.FragmentLine) + "\n";
    text += vertex ? pass.Vertex : pass.Fragment;
    return text;
}

uint32_t Shader::Program(int pass, uint32_t variant) const
{
    IRenderDevice& device = IRenderDevice::Current();
    if (m_Generation != device.Generation()) {
        m_Programs.clear();  // those belonged to a device that is gone
        m_Generation = device.Generation();
    }
    // The pass fills the upper 32 bits and the variant the lower ones: pass 2 with variant 5 gives
    // 0x200000005. A pass out of range is never cached, because Pass throws before the insertion
    // below.
    const uint64_t key = (static_cast<uint64_t>(pass) << 32) | variant;
    if (auto found = m_Programs.find(key); found != m_Programs.end())
        return found->second;
    const ShaderPassSource& source = Pass(pass);
    ProgramSource program;
    program.Name = m_Name + "#" + std::to_string(pass);
    if (variant) {
        program.Name += ' ';
        program.Name += VariantName(variant);
    }
    program.Vertex = StageSource(source, variant, true);
    program.Fragment = StageSource(source, variant, false);
    const uint32_t handle = device.CreateProgram(program);
    m_Programs.emplace(key, handle);
    return handle;
}

BlendState Shader::Blend(int pass, const PropertyLookup& properties) const
{
    const ShaderPassSource& source = Pass(pass);
    BlendState state;
    state.Enabled = source.BlendEnabled;
    // With blending off the properties are not read and the factors keep their initial values.
    if (!state.Enabled)
        return state;
    auto resolve = [&](const BlendSetting& setting, int last, int fallback, const char* what) {
        // A negative identifier marks a setting written as a fixed value.
        if (setting.PropertyId < 0)
            return setting.Fixed;
        const float value = properties.FindFloat(setting.PropertyId, static_cast<float>(setting.Default));
        const int number = static_cast<int>(value);
        // Accepts only whole numbers from 0 to `last`. 5.0 gives 5, while 5.5 truncates to 5,
        // differs from the value and so gives the fallback.
        if (number < 0 || number > last || static_cast<float>(number) != value) {
            // Logical and advanced operations have no GL 3.3 / GLES 3.0 form.
            static std::set<std::string> warned;
            // The value is part of the key, so each unusable value is reported once per shader and
            // property instead of at every draw.
            const std::string key = m_Name + "/" + PropertyName(setting.PropertyId) + "/" + std::to_string(value);
            if (warned.insert(key).second)
                Log::Warning("Shader " + m_Name + ": blend " + what + " " + std::to_string(value) + " of " +
                             PropertyName(setting.PropertyId) + " is not available; using " + std::to_string(fallback));
            return fallback;
        }
        return number;
    };
    // The limits are the last indices of the name tables in ShaderSource.cpp. The fallbacks are
    // One, Zero and Add there, which write the source colour unblended.
    state.Src = static_cast<BlendFactor>(resolve(source.Src, 10, 1, "factor"));
    state.Dst = static_cast<BlendFactor>(resolve(source.Dst, 10, 0, "factor"));
    state.Op = static_cast<BlendOp>(resolve(source.Op, 4, 0, "operation"));
    return state;
}

void Shader::SetGlobalFloat(int id, float value)
{
    ShaderGlobals::Properties().Set(id, value);
}

float Shader::GetGlobalFloat(int id)
{
    // A lookup over the globals alone applies FindFloat's rules: a vector gives its x, a matrix or
    // texture gives 0.
    PropertyLookup lookup;
    lookup.Push(&ShaderGlobals::Properties());
    return lookup.FindFloat(id);
}

void Shader::SetGlobalVector(int id, glm::vec4 value)
{
    ShaderGlobals::Properties().Set(id, value);
}

void Shader::SetGlobalColor(int id, Color value)
{
    ShaderGlobals::Properties().Set(id, ToVec4(value));
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture)
{
    ShaderGlobals::Properties().Set(id, std::move(texture));
}

void Shader::EnableKeyword(std::string_view keyword)
{
    ShaderGlobals::EnableKeyword(keyword);
}

void Shader::DisableKeyword(std::string_view keyword)
{
    ShaderGlobals::DisableKeyword(keyword);
}

bool Shader::IsKeywordEnabled(std::string_view keyword)
{
    return ShaderGlobals::IsKeywordEnabled(keyword);
}

}  // namespace Platform
