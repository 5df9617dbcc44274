/*
 * Works on plain maps and byte vectors in place of a GPU. Device calls update the object tables,
 * m_Target or m_Groups and append an entry to Calls, through Record() or, for a draw, by hand. The
 * target and innermost group are stamped on the entry as they stand at that moment, so the order
 * of state change and recording inside a method decides what a test sees. Clears, read-backs and
 * screen copies share the RGBA bytes kept per texture and in m_Screen.
 */
#include "platform/Render/RecordingRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Render/Texture.h"

namespace Platform {
namespace {

// Clamping comes first, so values outside 0 to 1 become 0 or 255 instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
uint8_t ToByte(float value)
{
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

RecordingRenderDevice::RecordingRenderDevice(glm::ivec2 screenSize, bool texcoordsStartAtTop)
    : m_ScreenSize(screenSize), m_TopDown(texcoordsStartAtTop),
      m_Screen(static_cast<size_t>(screenSize.x) * screenSize.y * 4, 0)
{
}

void RecordingRenderDevice::SetScreenSize(glm::ivec2 size)
{
    m_ScreenSize = size;
    m_Screen.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
}

// The returned reference points into Calls and lasts only until the next call is appended, so
// callers fill in the remaining fields at once.
RecordedCall& RecordingRenderDevice::Record(RecordedCallKind kind)
{
    RecordedCall call{kind};
    call.Target = m_Target;
    if (!m_Groups.empty())
        call.Group = m_Groups.back();
    Calls.push_back(std::move(call));
    return Calls.back();
}

GpuHandle RecordingRenderDevice::CreateTexture(const TextureDesc& desc)
{
    // One counter numbers textures, programs and meshes alike, so a handle tells them apart; it
    // starts at 1 because 0 means the screen or no object.
    const GpuHandle handle = m_Next++;
    m_Textures[handle] = TextureState{
        desc, {}, std::vector<uint8_t>(m_KeepsPixels ? static_cast<size_t>(desc.Width) * desc.Height * 4 : 0, 0)};
    auto& call = Record(RecordedCallKind::CreateTexture);
    call.Handle = handle;
    call.Size = {desc.Width, desc.Height};
    return handle;
}

void RecordingRenderDevice::DestroyTexture(GpuHandle texture)
{
    if (!m_Textures.erase(texture))
        return;
    // A destroyed target falls back to the screen; otherwise the next Clear or ReadPixels would
    // look up the erased handle and throw. This precedes Record, so the entry already shows target
    // 0.
    if (m_Target == texture)
        m_Target = 0;
    Record(RecordedCallKind::DestroyTexture).Handle = texture;
}

void RecordingRenderDevice::UploadTexture(GpuHandle texture, const TextureDesc& desc, std::span<const uint8_t> pixels)
{
    auto& state = m_Textures.at(texture);
    const int bpp = BytesPerPixel(desc.Format);
    const size_t count = m_KeepsPixels ? static_cast<size_t>(desc.Width) * desc.Height : 0;
    // Checked against the full size even when pixels are not kept and count is 0, so a short
    // upload fails in both modes.
    if (pixels.size() < static_cast<size_t>(desc.Width) * desc.Height * bpp)
        throw std::invalid_argument("Texture upload: too few bytes");
    // Filling with 255 first supplies the channels the format lacks: an RGB24 pixel 10, 20, 30 is
    // kept as 10, 20, 30, 255, and an R8 value 7 as 7, 255, 255, 255.
    state.Pixels.assign(count * 4, 255);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < bpp; ++c)
            state.Pixels[i * 4 + c] = pixels[i * bpp + c];
    auto& call = Record(RecordedCallKind::UploadTexture);
    call.Handle = texture;
    call.Size = {desc.Width, desc.Height};
}

void RecordingRenderDevice::SetSampler(GpuHandle texture, const SamplerState& sampler, bool hasMipmaps)
{
    m_Textures.at(texture).Sampler = sampler;
    Record(RecordedCallKind::SetSampler).Handle = texture;
}

void RecordingRenderDevice::GenerateMipmaps(GpuHandle texture)
{
    Record(RecordedCallKind::GenerateMipmaps).Handle = texture;
}

GpuHandle RecordingRenderDevice::CreateProgram(const ProgramSource& source)
{
    const GpuHandle handle = m_Next++;
    m_Programs[handle] = source.Name;
    auto& call = Record(RecordedCallKind::CreateProgram);
    call.Handle = handle;
    call.Name = source.Name;
    return handle;
}

void RecordingRenderDevice::DestroyProgram(GpuHandle program)
{
    if (m_Programs.erase(program))
        Record(RecordedCallKind::DestroyProgram).Handle = program;
}

GpuHandle RecordingRenderDevice::CreateMesh()
{
    const GpuHandle handle = m_Next++;
    m_Meshes[handle] = {};
    Record(RecordedCallKind::CreateMesh).Handle = handle;
    return handle;
}

void RecordingRenderDevice::UploadMesh(GpuHandle mesh, std::span<const Vertex> vertices,
                                       std::span<const uint32_t> indices)
{
    m_Meshes.at(mesh).assign(vertices.begin(), vertices.end());
    Record(RecordedCallKind::UploadMesh).Handle = mesh;
}

void RecordingRenderDevice::DestroyMesh(GpuHandle mesh)
{
    if (m_Meshes.erase(mesh))
        Record(RecordedCallKind::DestroyMesh).Handle = mesh;
}

void RecordingRenderDevice::SetRenderTarget(GpuHandle texture, glm::ivec2 size)
{
    // Handle 0, the screen, skips the check; a refused texture leaves the old target in force.
    if (texture && !m_Textures.at(texture).Desc.RenderTarget)
        throw std::logic_error("Only a render texture can be drawn into");
    m_Target = texture;
    m_TargetSize = size;
    Record(RecordedCallKind::SetRenderTarget).Size = size;
}

void RecordingRenderDevice::Clear(const glm::vec4& color)
{
    auto& pixels = Pixels(m_Target);
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = ToByte(color.r);
        pixels[i + 1] = ToByte(color.g);
        pixels[i + 2] = ToByte(color.b);
        pixels[i + 3] = ToByte(color.a);
    }
    Record(RecordedCallKind::Clear).Color = color;
}

void RecordingRenderDevice::Draw(const DrawCall& call)
{
    if (!m_Programs.contains(call.Program))
        throw std::logic_error("A draw with a program the device does not hold");
    // Built apart and appended last: NativeHandle() below can make a texture's storage, and if
    // this device makes it, those calls enter Calls before the draw and may move its elements.
    RecordedCall record{RecordedCallKind::Draw};
    if (call.Properties)
        call.Properties->ForEach([&](int id, const PropertyValue& value) {
            const std::string& name = PropertyName(id);
            // A null texture leaves no entry, so a test must look for a missing name and not for
            // handle 0.
            if (const auto* f = std::get_if<float>(&value))
                record.Floats[name] = *f;
            else if (const auto* v = std::get_if<glm::vec4>(&value))
                record.Vectors[name] = *v;
            else if (const auto* m = std::get_if<glm::mat4>(&value))
                record.Matrices[name] = *m;
            else if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&value); t && *t)
                record.Textures[name] = (*t)->NativeHandle();
        });
    record.Handle = call.Program;
    record.Target = m_Target;
    record.Size = m_TargetSize;
    record.Name = m_Programs.at(call.Program);
    if (!m_Groups.empty())
        record.Group = m_Groups.back();
    record.Shader = std::string(call.ShaderName);
    record.Pass = call.Pass;
    record.Keywords = std::string(call.Keywords);
    record.Label = std::string(call.Label);
    record.Blend = call.Blend;
    record.Mesh = call.Mesh;
    record.IndexCount = call.IndexCount;
    Calls.push_back(std::move(record));
}

// The rect must lie inside the target and rgba must hold Width × Height × 4 bytes; neither is
// checked here. A target without kept pixels reads as all zeros.
void RecordingRenderDevice::ReadPixels(const RectInt& rect, std::span<uint8_t> rgba)
{
    const auto& pixels = Pixels(m_Target);
    if (pixels.empty()) {
        std::fill(rgba.begin(), rgba.end(), 0);
        Record(RecordedCallKind::ReadPixels).Size = {rect.Width, rect.Height};
        return;
    }
    const int width = m_Target ? m_Textures.at(m_Target).Desc.Width : m_ScreenSize.x;
    // Rows are packed without gaps, bottom row first. With a target 100 wide and a rect 5 wide at
    // (10, 2), x = 3, y = 1 reads byte ((2 + 1) × 100 + 10 + 3) × 4 = 1252 and writes byte (1 × 5
    // + 3) × 4 = 32.
    for (int y = 0; y < rect.Height; ++y)
        for (int x = 0; x < rect.Width; ++x)
            for (int c = 0; c < 4; ++c)
                rgba[(static_cast<size_t>(y) * rect.Width + x) * 4 + c] =
                    pixels[((static_cast<size_t>(rect.Y) + y) * width + rect.X + x) * 4 + c];
    auto& call = Record(RecordedCallKind::ReadPixels);
    call.Size = {rect.Width, rect.Height};
}

void RecordingRenderDevice::CopyScreenToTexture(GpuHandle texture, glm::ivec2 size)
{
    auto& state = m_Textures.at(texture);
    const bool kept = !state.Pixels.empty() && !m_Screen.empty();
    // Nearest-pixel scaling is enough for tests of what lands where.
    for (int y = 0; kept && y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Integer division picks the source column: from 1280 to 640 pixels, x = 3 reads
            // column 6; from 2 to 4 pixels, x = 0 to 3 read columns 0, 0, 1, 1.
            const int sx = x * m_ScreenSize.x / size.x;
            const int sy = y * m_ScreenSize.y / size.y;
            for (int c = 0; c < 4; ++c)
                state.Pixels[(static_cast<size_t>(y) * size.x + x) * 4 + c] =
                    m_Screen[(static_cast<size_t>(sy) * m_ScreenSize.x + sx) * 4 + c];
        }
    auto& call = Record(RecordedCallKind::CopyScreen);
    call.Handle = texture;
    call.Size = size;
}

void RecordingRenderDevice::PushGroup(std::string_view name)
{
    // Recorded before the name is pushed, so the entry's Group is the enclosing group; PopGroup
    // pops first and so reports the same one.
    Record(RecordedCallKind::PushGroup).Name = std::string(name);
    m_Groups.emplace_back(name);
}

void RecordingRenderDevice::PopGroup()
{
    if (!m_Groups.empty())
        m_Groups.pop_back();
    Record(RecordedCallKind::PopGroup);
}

// The pointers lead into Calls, so they hold only until another call is recorded or Calls is
// cleared.
std::vector<const RecordedCall*> RecordingRenderDevice::Draws() const
{
    std::vector<const RecordedCall*> draws;
    for (const auto& call : Calls)
        if (call.Kind == RecordedCallKind::Draw)
            draws.push_back(&call);
    return draws;
}

int RecordingRenderDevice::Count(RecordedCallKind kind) const
{
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(), [kind](const RecordedCall& call) {
        return call.Kind == kind;
    }));
}

const TextureDesc& RecordingRenderDevice::TextureInfo(GpuHandle texture) const
{
    return m_Textures.at(texture).Desc;
}

SamplerState RecordingRenderDevice::Sampler(GpuHandle texture) const
{
    return m_Textures.at(texture).Sampler;
}

const std::vector<Vertex>& RecordingRenderDevice::MeshVertices(GpuHandle mesh) const
{
    return m_Meshes.at(mesh);
}

// The vector is empty for a texture made while pixels were turned off, until an upload with them
// on fills it.
std::vector<uint8_t>& RecordingRenderDevice::Pixels(GpuHandle texture)
{
    if (texture == 0)
        return m_Screen;
    return m_Textures.at(texture).Pixels;
}

}  // namespace Platform
