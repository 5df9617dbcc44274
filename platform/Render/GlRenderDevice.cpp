/*
 * Carries out the device's drawing operations through OpenGL. Handles are the GL object names
 * themselves, and maps keyed by them hold the descriptions, framebuffers, buffers and uniform
 * tables that belong to each. CreateProgram works out once how each uniform is fed, and Draw then
 * fills them through SetUniform from the call's properties. m_BoundFramebuffer mirrors the GL
 * binding and must change together with it. A GL context has to be current for construction,
 * destruction and the GL work between.
 */
#include "platform/Render/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/Gl/GlContext.h"
#include "platform/Gl/GlProfile.h"
#include "platform/Render/Texture.h"

namespace Platform {
namespace {

// Texture state changes go through the last unit, which draws never use for their samplers.
constexpr int c_ScratchUnitFromEnd = 1;

struct FormatInfo {
    GLint Internal;
    GLenum Format;
};

FormatInfo Formats(TextureFormat format)
{
    switch (format) {
    case TextureFormat::RGBA32: return {GL_RGBA8, GL_RGBA};
    case TextureFormat::RGB24: return {GL_RGB8, GL_RGB};
    case TextureFormat::R8: return {GL_R8, GL_RED};
    }
    return {GL_RGBA8, GL_RGBA};
}

GLenum Factor(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLenum Equation(BlendOp op)
{
    switch (op) {
    case BlendOp::Add: return GL_FUNC_ADD;
    case BlendOp::Subtract: return GL_FUNC_SUBTRACT;
    case BlendOp::ReverseSubtract: return GL_FUNC_REVERSE_SUBTRACT;
    case BlendOp::Min: return GL_MIN;
    case BlendOp::Max: return GL_MAX;
    }
    return GL_FUNC_ADD;
}

GLint Wrap(WrapMode wrap)
{
    switch (wrap) {
    case WrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case WrapMode::Repeat: return GL_REPEAT;
    case WrapMode::Mirror: return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

std::string StageLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing zero and is 0 when there is no log, so at least one
    // zero byte is kept for strlen. The resize then drops the terminator: "error" is reported as 6
    // and ends as 5 characters.
    std::string log(std::max(length, 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

// The caller owns the returned shader object. On failure the log is read before the shader is
// deleted, and no GL object is left behind by the throw.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = StageLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + name + ": the " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " stage does not compile:\n" + log);
    }
    return shader;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    // The strict comparison keeps the subtraction from wrapping and demands something before the
    // suffix, so a uniform called just "_ST" does not match.
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

GlRenderDevice::GlRenderDevice(std::function<glm::ivec2()> screenSize) : m_ScreenSize(std::move(screenSize))
{
    GLint units = 16;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    // At least 2 leaves one unit for samplers beside the scratch unit. With 32 the scratch unit is
    // 31 and samplers may use 0 to 30.
    m_TextureUnits = std::clamp(units, 2, 32);
    // Draw order alone decides what covers what, and with culling off a quad shows from both
    // sides, also when a negative scale mirrors it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    // Rows are tightly packed. An RGB24 row of 3 pixels is 9 bytes, but GL's default alignment of
    // 4 would step 12 bytes and shear the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    // Samplers with no texture read opaque white.
    glActiveTexture(GL_TEXTURE0 + m_TextureUnits - c_ScratchUnitFromEnd);
    glGenTextures(1, &m_WhiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps, and a texture with only level 0 would then count
    // as incomplete and not read as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The context is captured by reference and must outlive the device; the lambda asks for the size
// afresh whenever it is called, so a resized window is followed.
GlRenderDevice::GlRenderDevice(GlContext& context) : GlRenderDevice([&context] { return context.DrawableSize(); }) {}

GlRenderDevice::~GlRenderDevice()
{
    for (auto& [handle, texture] : m_Textures) {
        if (texture.Framebuffer)
            glDeleteFramebuffers(1, &texture.Framebuffer);
        const GLuint name = handle;
        glDeleteTextures(1, &name);
    }
    for (auto& [handle, program] : m_Programs)
        glDeleteProgram(handle);
    for (auto& [handle, mesh] : m_Meshes) {
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteBuffers(1, &mesh.Ibo);
        const GLuint name = handle;
        glDeleteVertexArrays(1, &name);
    }
    glDeleteTextures(1, &m_WhiteTexture);
}

std::string_view GlRenderDevice::Name() const
{
    return GlProfileName(c_GlProfile);
}

GpuHandle GlRenderDevice::CreateTexture(const TextureDesc& desc)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + m_TextureUnits - c_ScratchUnitFromEnd);
    glBindTexture(GL_TEXTURE_2D, texture);
    const FormatInfo format = Formats(desc.Format);
    glTexImage2D(GL_TEXTURE_2D, 0, format.Internal, desc.Width, desc.Height, 0, format.Format, GL_UNSIGNED_BYTE,
                 nullptr);
    // Without mipmaps the chain ends at level 0, which makes the texture complete with that level
    // alone; 1000 is GL's own default and sets no practical limit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, desc.Mipmaps ? 1000 : 0);
    m_Textures[texture] = TextureObject{desc, 0};
    return texture;
}

void GlRenderDevice::DestroyTexture(GpuHandle texture)
{
    auto found = m_Textures.find(texture);
    if (found == m_Textures.end())
        return;
    if (found->second.Framebuffer) {
        if (m_BoundFramebuffer == found->second.Framebuffer) {
            // Resetting the mirror matters because GL may give the deleted name out again;
            // SetRenderTarget would then take the new framebuffer for the bound one and skip the
            // bind.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            m_BoundFramebuffer = 0;
        }
        glDeleteFramebuffers(1, &found->second.Framebuffer);
    }
    const GLuint name = texture;
    glDeleteTextures(1, &name);
    m_Textures.erase(found);
}

void GlRenderDevice::UploadTexture(GpuHandle texture, const TextureDesc& desc, std::span<const uint8_t> pixels)
{
    // Widening before multiplying keeps large sizes from overflowing int. A 256 by 256 RGBA32
    // texture needs 262144 bytes; a longer span is accepted and its tail ignored.
    const size_t needed = static_cast<size_t>(desc.Width) * desc.Height * BytesPerPixel(desc.Format);
    if (pixels.size() < needed)
        throw std::invalid_argument("Texture upload: " + std::to_string(pixels.size()) + " bytes for " +
                                    std::to_string(needed));
    glActiveTexture(GL_TEXTURE0 + m_TextureUnits - c_ScratchUnitFromEnd);
    glBindTexture(GL_TEXTURE_2D, texture);
    const FormatInfo format = Formats(desc.Format);
    // Overwrites level 0 within the storage CreateTexture allocated, so the description must fit
    // that size; smaller levels keep their old content until GenerateMipmaps runs.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.Width, desc.Height, format.Format, GL_UNSIGNED_BYTE, pixels.data());
}

void GlRenderDevice::SetSampler(GpuHandle texture, const SamplerState& sampler, bool hasMipmaps)
{
    glActiveTexture(GL_TEXTURE0 + m_TextureUnits - c_ScratchUnitFromEnd);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint minFilter = GL_LINEAR;
    GLint magFilter = sampler.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmap filter is chosen only when there are levels to read. Bilinear then takes the
    // nearest level and Trilinear blends two; without mipmaps both come out as GL_LINEAR.
    switch (sampler.Filter) {
    case FilterMode::Point: minFilter = hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST; break;
    case FilterMode::Bilinear: minFilter = hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
    case FilterMode::Trilinear: minFilter = hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(sampler.Wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(sampler.Wrap));
}

void GlRenderDevice::GenerateMipmaps(GpuHandle texture)
{
    glActiveTexture(GL_TEXTURE0 + m_TextureUnits - c_ScratchUnitFromEnd);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenerateMipmap(GL_TEXTURE_2D);
}

GpuHandle GlRenderDevice::CreateProgram(const ProgramSource& source)
{
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, source.Vertex, source.Name);
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, source.Fragment, source.Name);
    } catch (...) {
        // The vertex stage is already compiled and would leak if the fragment stage threw.
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting attached shaders only marks them; GL keeps them until the program itself goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(std::max(length, 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error("Shader " + source.Name + " does not link:\n" + log);
    }

    // Every active uniform, by property identifier; samplers get their units once.
    ProgramObject object;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, so this one must be made current first.
    glUseProgram(program);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        std::string name(buffer, static_cast<size_t>(length));
        // Arrays are reported by their first element: "_Weights[0]" becomes "_Weights", the name
        // the property identifier is made from.
        if (EndsWith(name, "[0]"))
            name.resize(name.size() - 3);
        const GLint location = glGetUniformLocation(program, name.c_str());
        // Members of uniform blocks and built-in variables can be active but have no location to
        // set.
        if (location < 0)
            continue;
        Uniform uniform{location, type, PropertyToID(name), UniformKind::Value, -1, -1};
        if (type == GL_SAMPLER_2D) {
            // The last unit stays out of reach: with 16 units samplers get 0 to 14, and a
            // sixteenth sampler throws.
            if (nextUnit >= m_TextureUnits - c_ScratchUnitFromEnd) {
                glDeleteProgram(program);
                throw std::runtime_error("Shader " + source.Name + " uses more textures than the device has units");
            }
            uniform.Kind = UniformKind::Sampler;
            uniform.Unit = nextUnit++;
            glUniform1i(location, uniform.Unit);
        } else if (type == GL_FLOAT_VEC4 && EndsWith(name, "_ST")) {
            uniform.Kind = UniformKind::ScaleOffset;
        } else if (type == GL_FLOAT_VEC4 && EndsWith(name, "_TexelSize")) {
            uniform.Kind = UniformKind::TexelSize;
            // Drops the 10 characters of "_TexelSize": "_MainTex_TexelSize" is filled from the
            // texture set as "_MainTex".
            uniform.TextureId = PropertyToID(std::string_view(name).substr(0, name.size() - 10));
        }
        object.Uniforms.push_back(uniform);
    }
    m_Programs[program] = std::move(object);
    return program;
}

void GlRenderDevice::DestroyProgram(GpuHandle program)
{
    if (m_Programs.erase(program))
        glDeleteProgram(program);
}

GpuHandle GlRenderDevice::CreateMesh()
{
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    MeshObject mesh;
    glGenBuffers(1, &mesh.Vbo);
    glGenBuffers(1, &mesh.Ibo);
    // The vertex array remembers the attribute layout, the vertex buffer behind each attribute and
    // the index buffer, so Draw needs to bind only this one object. Locations 0, 1 and 2 are
    // position, colour and texture coordinate, and vertex shaders must use the same numbers.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, Color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, TexCoord)));
    glBindVertexArray(0);
    m_Meshes[vao] = mesh;
    return vao;
}

void GlRenderDevice::UploadMesh(GpuHandle mesh, std::span<const Vertex> vertices, std::span<const uint32_t> indices)
{
    auto found = m_Meshes.find(mesh);
    if (found == m_Meshes.end())
        throw std::logic_error("Mesh upload to a mesh the device does not hold");
    // Binding the array brings its index buffer back, which is why only the vertex buffer is bound
    // by hand: GL_ARRAY_BUFFER is not part of that state.
    glBindVertexArray(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, found->second.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
}

void GlRenderDevice::DestroyMesh(GpuHandle mesh)
{
    auto found = m_Meshes.find(mesh);
    if (found == m_Meshes.end())
        return;
    glDeleteBuffers(1, &found->second.Vbo);
    glDeleteBuffers(1, &found->second.Ibo);
    const GLuint name = mesh;
    glDeleteVertexArrays(1, &name);
    m_Meshes.erase(found);
}

// Returns the texture's framebuffer, creating it on first use and keeping it until DestroyTexture
// or the destructor.
unsigned GlRenderDevice::Framebuffer(GpuHandle texture)
{
    auto found = m_Textures.find(texture);
    if (found == m_Textures.end())
        throw std::logic_error("A render target the device does not hold");
    if (!found->second.Desc.RenderTarget)
        throw std::logic_error("Only a render texture can be drawn into");
    if (!found->second.Framebuffer) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        // Put back before the status is judged, so that m_BoundFramebuffer stays true to GL even
        // when the next lines throw.
        glBindFramebuffer(GL_FRAMEBUFFER, m_BoundFramebuffer);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &framebuffer);
            throw std::runtime_error("A render texture cannot be drawn into (framebuffer status " +
                                     std::to_string(status) + ")");
        }
        found->second.Framebuffer = framebuffer;
    }
    return found->second.Framebuffer;
}

void GlRenderDevice::SetRenderTarget(GpuHandle texture, glm::ivec2 size)
{
    const unsigned framebuffer = texture ? Framebuffer(texture) : 0;
    if (framebuffer != m_BoundFramebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        m_BoundFramebuffer = framebuffer;
    }
    // Set even when the framebuffer stays the same, since the size asked for can differ.
    glViewport(0, 0, size.x, size.y);
}

void GlRenderDevice::Clear(const glm::vec4& color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Feeds one uniform according to the kind CreateProgram gave it. Samplers and texel sizes are
// finished in their own branches; plain values and a scale-offset that has a value go on to the
// conversion by GL type below.
void GlRenderDevice::SetUniform(const Uniform& uniform, const PropertyLookup& properties)
{
    const PropertyValue* value = properties.Find(uniform.PropertyId);
    switch (uniform.Kind) {
    case UniformKind::Sampler: {
        // Stays in place when the property is missing, holds no texture or is of another type.
        GLuint texture = m_WhiteTexture;
        if (value)
            if (const auto* bound = std::get_if<std::shared_ptr<Texture>>(value); bound && *bound)
                texture = (*bound)->NativeHandle();
        glActiveTexture(GL_TEXTURE0 + uniform.Unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        return;
    }
    case UniformKind::TexelSize: {
        glm::vec4 size(0);
        if (const PropertyValue* texture = properties.Find(uniform.TextureId))
            if (const auto* bound = std::get_if<std::shared_ptr<Texture>>(texture); bound && *bound)
                size = (*bound)->TexelSize();
        glUniform4fv(uniform.Location, 1, glm::value_ptr(size));
        return;
    }
    case UniformKind::ScaleOffset:
        if (!value) {
            glUniform4f(uniform.Location, 1, 1, 0, 0);
            return;
        }
        break;
    case UniformKind::Value: break;
    }
    // Defaults for a missing property. They are written rather than skipped because GL keeps
    // uniform values in the program, and an earlier draw's value would show. A float 0.5 read as
    // vec4 gives (0.5, 0, 0, 0), and a vector (2, 3, 4, 5) read as float gives 2.
    float number = 0;
    glm::vec4 vector(0);
    glm::mat4 matrix(1);
    if (value) {
        if (const auto* f = std::get_if<float>(value)) {
            number = *f;
            vector = glm::vec4(*f, 0, 0, 0);
        } else if (const auto* v = std::get_if<glm::vec4>(value)) {
            vector = *v;
            number = v->x;
        } else if (const auto* m = std::get_if<glm::mat4>(value)) {
            matrix = *m;
        }
    }
    switch (uniform.Type) {
    case GL_FLOAT: glUniform1f(uniform.Location, number); break;
    case GL_FLOAT_VEC2: glUniform2f(uniform.Location, vector.x, vector.y); break;
    case GL_FLOAT_VEC3: glUniform3f(uniform.Location, vector.x, vector.y, vector.z); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, glm::value_ptr(vector)); break;
    case GL_INT:
    // The cast drops the fraction: 2.9 sets 2, and 0.5 sets a bool to false.
    case GL_BOOL: glUniform1i(uniform.Location, static_cast<GLint>(number)); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, glm::value_ptr(matrix)); break;
    default: break;  // other types are not set from properties
    }
}

void GlRenderDevice::Draw(const DrawCall& call)
{
    auto program = m_Programs.find(call.Program);
    if (program == m_Programs.end())
        throw std::logic_error("A draw with a program the device does not hold");
    glUseProgram(call.Program);
    if (call.Properties)
        for (const Uniform& uniform : program->second.Uniforms)
            SetUniform(uniform, *call.Properties);
    // Blend state outlives a draw, so each call sets it or turns it off.
    if (call.Blend.Enabled) {
        glEnable(GL_BLEND);
        glBlendFunc(Factor(call.Blend.Src), Factor(call.Blend.Dst));
        glBlendEquation(Equation(call.Blend.Op));
    } else {
        glDisable(GL_BLEND);
    }
    glBindVertexArray(call.Mesh);
    // With an index buffer bound the last argument is a byte offset, not a pointer: IndexStart 6
    // becomes 24.
    glDrawElements(GL_TRIANGLES, call.IndexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(call.IndexStart) * sizeof(uint32_t)));
    glBindVertexArray(0);
}

void GlRenderDevice::ReadPixels(const RectInt& rect, std::span<uint8_t> rgba)
{
    if (rgba.size() < static_cast<size_t>(rect.Width) * rect.Height * 4)
        throw std::invalid_argument("ReadPixels: the buffer is too small");
    // Reads from the framebuffer bound at the moment, with y counted from the bottom and the
    // lowest row first.
    glReadPixels(rect.X, rect.Y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void GlRenderDevice::CopyScreenToTexture(GpuHandle texture, glm::ivec2 size)
{
    const glm::ivec2 screen = ScreenSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer(texture));
    glBlitFramebuffer(0, 0, screen.x, screen.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      screen == size ? GL_NEAREST : GL_LINEAR);
    // GL_FRAMEBUFFER sets the read and draw bindings together, which ends the split made above.
    glBindFramebuffer(GL_FRAMEBUFFER, m_BoundFramebuffer);
}

}  // namespace Platform
