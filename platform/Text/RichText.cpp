/*
 * Turns marked-up text into laid-out characters and then into one quad mesh per font atlas, doing
 * each stage only when its result is asked for. Setters just raise dirty flags; EnsureLayout
 * parses and lays out, and EnsureMesh runs it before FillMesh writes vertex arrays into m_Info.
 * Those arrays reach the Mesh objects later still, through SyncMesh, when GetMesh finds a sub-mesh
 * stale. Per-character alpha is edited in the arrays and pushed with UpdateVertexColors, so a fade
 * needs neither a new layout nor new geometry.
 */
#include "platform/Text/RichText.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Render/DrawSubmission.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Texture2D.h"
#include "platform/Text/FontAsset.h"
#include "platform/Text/GlyphAtlas.h"
#include "platform/Text/TextShader.h"

namespace Platform {
namespace {

// Clamps first, so values outside 0 to 1 cannot wrap around in the byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float value)
{
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color32 ToColor32(Color color)
{
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

Color ToColor(Color32 color)
{
    return {color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f};
}

// GetMaterial returns a reference, so the case without a font needs a null pointer that outlives
// the call.
const std::shared_ptr<Material>& NoMaterial()
{
    static const std::shared_ptr<Material> none;
    return none;
}

}  // namespace

RichText::RichText() = default;
RichText::~RichText() = default;

// A new layout moves characters, so the mesh made from the old positions is dirty with it.
void RichText::MarkLayoutDirty()
{
    m_LayoutDirty = true;
    m_MeshDirty = true;
}

void RichText::SetText(std::string text)
{
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    MarkLayoutDirty();
}

// Has no equality test, unlike the other setters: setting the same font again still forces a new
// layout.
void RichText::SetFont(std::shared_ptr<FontAsset> font)
{
    m_Font = std::move(font);
    MarkLayoutDirty();
}

// Null when no font was set and the built-in one cannot be read, so callers have to cope with
// that.
FontAsset* RichText::EffectiveFont() const
{
    return m_Font ? m_Font.get() : FontAsset::BuiltIn().get();
}

void RichText::SetFontSize(float size)
{
    if (size == m_FontSize)
        return;
    m_FontSize = size;
    MarkLayoutDirty();
}

// The colour is handed to the parser and ends up in the elements, so changing it takes a new parse
// and not just new vertex colours.
void RichText::SetColor(Color color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    MarkLayoutDirty();
}

void RichText::SetRichTextEnabled(bool enabled)
{
    if (enabled == m_RichText)
        return;
    m_RichText = enabled;
    MarkLayoutDirty();
}

void RichText::SetWordWrap(bool wrap)
{
    if (wrap == m_Settings.WordWrap)
        return;
    m_Settings.WordWrap = wrap;
    MarkLayoutDirty();
}

void RichText::SetHorizontalAlignment(HorizontalAlignment alignment)
{
    if (alignment == m_Settings.Horizontal)
        return;
    m_Settings.Horizontal = alignment;
    MarkLayoutDirty();
}

void RichText::SetVerticalAlignment(VerticalAlignment alignment)
{
    if (alignment == m_Settings.Vertical)
        return;
    m_Settings.Vertical = alignment;
    MarkLayoutDirty();
}

void RichText::SetLineSpacing(float spacing)
{
    if (spacing == m_Settings.LineSpacing)
        return;
    m_Settings.LineSpacing = spacing;
    MarkLayoutDirty();
}

void RichText::SetRect(glm::vec2 position, glm::vec2 size)
{
    if (position == m_Settings.RectPosition && size == m_Settings.RectSize)
        return;
    m_Settings.RectPosition = position;
    m_Settings.RectSize = size;
    MarkLayoutDirty();
}

// Only the mesh is refilled, because characters beyond the limit keep their layout and their
// vertices. Raising the count step by step therefore never moves text already shown. Negative
// counts become 0.
void RichText::SetMaxVisibleCharacters(int count)
{
    count = std::max(count, 0);
    if (count == m_MaxVisible)
        return;
    m_MaxVisible = count;
    m_MeshDirty = true;
}

void RichText::Parse(std::string_view text, std::vector<TextElement>& elements) const
{
    elements = ParseRichText(text, m_FontSize, ToColor32(m_Color), m_RichText);
}

void RichText::EnsureLayout()
{
    // The built-in font is looked up each time: a text without a font follows it. A font whose
    // fallbacks changed may have let go of fonts the characters point into.
    FontAsset* font = EffectiveFont();
    const uint64_t fallbacks = font ? font->FallbackVersion() : 0;
    if (!m_LayoutDirty && font == m_LaidOutFont && fallbacks == m_LaidOutFallbacks)
        return;
    Parse(m_Text, m_Elements);
    m_Layout.LayOut(m_Elements, font, m_Settings, m_Info);
    m_LaidOutFont = font;
    m_LaidOutFallbacks = fallbacks;
    m_LayoutDirty = false;
    m_MeshDirty = true;
    ++m_LayoutVersion;
}

void RichText::FillMesh()
{
    // One sub-mesh per (font, atlas), numbered in the order the characters first use them.
    std::map<std::pair<FontAsset*, int>, int> subMeshOf;
    // The arrays are emptied but the entries stay, so a refill reuses their memory. Entries left
    // over are cut off at the end.
    for (TextSubMeshInfo& subMesh : m_Info.SubMeshes) {
        subMesh.Positions.clear();
        subMesh.UVs.clear();
        subMesh.Colors.clear();
        subMesh.Triangles.clear();
    }
    int used = 0;
    for (int index = 0; index < m_Info.CharacterCount(); ++index) {
        CharacterInfo& character = m_Info.Characters[index];
        // -1 marks a character without vertices; SetCharacterAlpha relies on it to skip such
        // characters.
        character.SubMeshIndex = -1;
        character.VertexIndex = -1;
        if (!character.IsVisible || !character.Font || !character.Glyph)
            continue;
        FontGlyph& glyph = *character.Glyph;
        // Rendering waits until here, and may add an atlas to the font. The index test also keeps
        // a glyph without an atlas place from indexing Atlases() below.
        if (!character.Font->RenderGlyph(glyph) || glyph.AtlasIndex < 0) {
            character.IsVisible = false;  // it failed to render: nothing to draw or fade
            continue;
        }
        const auto key = std::make_pair(character.Font, glyph.AtlasIndex);
        auto found = subMeshOf.find(key);
        if (found == subMeshOf.end()) {
            found = subMeshOf.emplace(key, used).first;
            if (used == static_cast<int>(m_Info.SubMeshes.size()))
                m_Info.SubMeshes.emplace_back();
            m_Info.SubMeshes[used].Font = character.Font;
            m_Info.SubMeshes[used].AtlasIndex = glyph.AtlasIndex;
            ++used;
        }
        TextSubMeshInfo& subMesh = m_Info.SubMeshes[found->second];
        const int first = static_cast<int>(subMesh.Positions.size());
        character.SubMeshIndex = found->second;
        character.VertexIndex = first;

        // Brings sampling pixels to the character's size: at size 36 from a font sampled at 90 the
        // scale is 0.4, so a rectangle 60 texels wide is drawn 24 wide, and a left offset of -6
        // becomes -2.4.
        const float scale = character.PointSize / static_cast<float>(character.Font->GetFaceInfo().PointSize);
        const RectInt& rect = glyph.AtlasRect;
        const float left = character.Origin.x + glyph.BitmapLeft * scale;
        const float right = left + rect.Width * scale;
        const float top = character.Baseline + glyph.BitmapTop * scale;
        const float bottom = top - rect.Height * scale;
        Color32 color = character.Color;
        if (index >= m_MaxVisible) {
            // Hidden by the limit: no area, no colour, but its vertices keep their place.
            subMesh.Positions.insert(subMesh.Positions.end(), 4, glm::vec3(left, bottom, 0));
            color.A = 0;
        } else {
            subMesh.Positions.push_back({left, bottom, 0});
            subMesh.Positions.push_back({left, top, 0});
            subMesh.Positions.push_back({right, top, 0});
            subMesh.Positions.push_back({right, bottom, 0});
        }
        const GlyphAtlas& atlas = *character.Font->Atlases()[glyph.AtlasIndex];
        // A rectangle at X 256 that is 64 wide in an atlas of 1024 gives u from 0.25 to 0.3125.
        // Rows are stored bottom-up, so v0 belongs to the quad's bottom edge.
        const float u0 = static_cast<float>(rect.X) / atlas.Width();
        const float u1 = static_cast<float>(rect.X + rect.Width) / atlas.Width();
        const float v0 = static_cast<float>(rect.Y) / atlas.Height();
        const float v1 = static_cast<float>(rect.Y + rect.Height) / atlas.Height();
        subMesh.UVs.push_back({u0, v0});
        subMesh.UVs.push_back({u0, v1});
        subMesh.UVs.push_back({u1, v1});
        subMesh.UVs.push_back({u1, v0});
        subMesh.Colors.insert(subMesh.Colors.end(), 4, color);
        // Corners run bottom left, top left, top right, bottom right, and the two triangles share
        // a diagonal. The second character of a sub-mesh starts at vertex 4 and gets 4, 5, 6, 6,
        // 7, 4.
        for (int corner : {0, 1, 2, 2, 3, 0})
            subMesh.Triangles.push_back(first + corner);
    }
    m_Info.SubMeshes.resize(static_cast<size_t>(used));
    // Every sub-mesh now differs from its Mesh object; GetMesh brings each one up to date when it
    // is asked for.
    m_MeshStale.assign(m_Info.SubMeshes.size(), true);
    m_MeshDirty = false;
}

// Refills even when nothing is dirty, which also resets the alphas set by SetCharacterAlpha to
// those of the characters' own colours.
void RichText::ForceMeshUpdate()
{
    EnsureLayout();
    FillMesh();
}

void RichText::EnsureMesh()
{
    EnsureLayout();
    if (m_MeshDirty)
        FillMesh();
}

const TextInfo& RichText::GetTextInfo()
{
    EnsureMesh();
    return m_Info;
}

int RichText::CharacterCount()
{
    EnsureLayout();
    return m_Info.CharacterCount();
}

int RichText::LineCount()
{
    EnsureLayout();
    return m_Info.LineCount();
}

glm::vec2 RichText::GetPreferredValues(float width)
{
    // Parsed into m_Scratch, so that measuring leaves m_Elements, which belongs to the current
    // layout, untouched.
    Parse(m_Text, m_Scratch);
    return m_Layout.Measure(m_Scratch, EffectiveFont(), width, m_Settings.WordWrap, m_Settings.LineSpacing);
}

glm::vec2 RichText::GetPreferredValues(std::string_view text, float width)
{
    Parse(text, m_Scratch);
    return m_Layout.Measure(m_Scratch, EffectiveFont(), width, m_Settings.WordWrap, m_Settings.LineSpacing);
}

// Measures pen extents and line heights, not ink: each visible character spans from its origin to
// its advance and from its line's descender to its ascender. Two lines reaching from 0 down to -80
// with pens running from 0 to 120 give (120, 80). It needs the mesh and not just the layout,
// because FillMesh clears IsVisible on glyphs that failed to render.
glm::vec2 RichText::GetRenderedValues()
{
    EnsureMesh();
    bool any = false;
    glm::vec2 low(0), high(0);
    // Characters beyond the visible limit do not count towards the size.
    const int count = std::min(m_Info.CharacterCount(), m_MaxVisible);
    for (int index = 0; index < count; ++index) {
        const CharacterInfo& character = m_Info.Characters[index];
        if (!character.IsVisible)
            continue;
        const LineInfo& line = m_Info.Lines[character.LineNumber];
        const glm::vec2 a(character.Origin.x, line.Descender);
        const glm::vec2 b(character.XAdvance, line.Ascender);
        low = any ? glm::min(low, a) : a;
        high = any ? glm::max(high, b) : b;
        any = true;
    }
    return any ? high - low : glm::vec2(0);
}

// Changes only the array in m_Info; a Mesh that is already filled shows it after
// UpdateVertexColors. The next FillMesh overwrites the value. For a character hidden by the limit
// it has no visible effect, since its quad has no area.
void RichText::SetCharacterAlpha(int index, uint8_t alpha)
{
    EnsureMesh();
    if (index < 0 || index >= m_Info.CharacterCount())
        return;
    const CharacterInfo& character = m_Info.Characters[index];
    if (character.VertexIndex < 0)
        return;
    std::vector<Color32>& colors = m_Info.SubMeshes[character.SubMeshIndex].Colors;
    for (int corner = 0; corner < 4; ++corner)
        colors[character.VertexIndex + corner].A = alpha;
}

// With colorsOnly the Mesh must already hold this sub-mesh's current vertices, as the colours are
// matched to them one by one; the stale flag is left alone in that case.
void RichText::SyncMesh(int subMesh, bool colorsOnly)
{
    // The list only grows. Meshes are held by pointer, so a reference given out by GetMesh stays
    // valid when more are added.
    while (static_cast<int>(m_Meshes.size()) <= subMesh) {
        m_Meshes.push_back(std::make_unique<Mesh>());
        m_Meshes.back()->Name = "Text";
    }
    const TextSubMeshInfo& info = m_Info.SubMeshes[subMesh];
    Mesh& mesh = *m_Meshes[subMesh];
    std::vector<Color> colors;
    colors.reserve(info.Colors.size());
    for (Color32 color : info.Colors)
        colors.push_back(ToColor(color));
    if (colorsOnly) {
        mesh.SetColors(std::move(colors));
        return;
    }
    mesh.Clear();
    mesh.SetVertices(info.Positions);
    mesh.SetUVs(info.UVs);
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(info.Triangles);
    mesh.RecalculateBounds();
    m_MeshStale[subMesh] = false;
}

void RichText::UpdateVertexColors()
{
    EnsureMesh();
    // Stale sub-meshes are skipped: their next full sync in GetMesh takes the current colours
    // along with the geometry.
    for (int k = 0; k < static_cast<int>(m_Info.SubMeshes.size()); ++k)
        if (!m_MeshStale[k])
            SyncMesh(k, true);
}

int RichText::SubMeshCount()
{
    EnsureMesh();
    return static_cast<int>(m_Info.SubMeshes.size());
}

const Mesh& RichText::GetMesh(int subMesh)
{
    EnsureMesh();
    if (subMesh < 0 || subMesh >= static_cast<int>(m_Info.SubMeshes.size()))
        throw std::out_of_range("The text has no sub-mesh " + std::to_string(subMesh));
    if (m_MeshStale[subMesh])
        SyncMesh(subMesh, false);
    return *m_Meshes[subMesh];
}

std::shared_ptr<Texture> RichText::GetSubMeshTexture(int subMesh)
{
    EnsureMesh();
    if (subMesh < 0 || subMesh >= static_cast<int>(m_Info.SubMeshes.size()))
        throw std::out_of_range("The text has no sub-mesh " + std::to_string(subMesh));
    const TextSubMeshInfo& info = m_Info.SubMeshes[subMesh];
    // Texture() uploads glyphs still pending. The atlas is shared by the texts of a font, so
    // another text may have added some since this one was last drawn.
    return info.Font->Atlases()[info.AtlasIndex]->Texture();
}

const std::shared_ptr<Material>& RichText::GetMaterial()
{
    FontAsset* font = EffectiveFont();
    return font ? font->GetMaterial() : NoMaterial();
}

// Submits one request per sub-mesh, all with the material of the text's own font. A sub-mesh may
// come from a fallback font, so its atlas texture and gradient scale go in as object values each
// time.
void RichText::Draw(const FrameUniforms& frame, const glm::mat4& objectToWorld, const MaterialPropertyBlock* block)
{
    static const int objectToWorldId = PropertyToID("_ObjectToWorld");
    const std::shared_ptr<Material>& material = GetMaterial();
    if (!material)
        return;
    const PropertySheet frameValues = frame.Sheet();
    // SubMeshCount brings layout and mesh up to date, so m_Info may be read directly in the body.
    for (int k = 0; k < SubMeshCount(); ++k) {
        PropertySheet objectValues;
        objectValues.Set(objectToWorldId, objectToWorld);
        objectValues.Set(TextShader::MainTexId(), GetSubMeshTexture(k));
        objectValues.Set(TextShader::GradientScaleId(), m_Info.SubMeshes[k].Font->GradientScale());
        DrawRequest request;
        request.TargetMesh = &GetMesh(k);
        request.DrawMaterial = material.get();
        // The request points at locals of this iteration and this call, so SubmitDraw has to be
        // done with them when it returns.
        request.ObjectValues = &objectValues;
        request.FrameValues = &frameValues;
        request.BlockValues = block ? &block->Values() : nullptr;
        request.Label = "Text";
        SubmitDraw(request);
    }
}

void RichText::DrawNow(const glm::mat4& objectToWorld, const MaterialPropertyBlock* block)
{
    const std::shared_ptr<Material>& material = GetMaterial();
    if (!material)
        return;
    for (int k = 0; k < SubMeshCount(); ++k) {
        // Works on a copy, so the caller's block stays unchanged. The texture and gradient scale
        // are set after copying and replace any values the caller gave for them.
        MaterialPropertyBlock values;
        if (block)
            values = *block;
        values.SetTexture(TextShader::MainTexId(), GetSubMeshTexture(k));
        values.SetFloat(TextShader::GradientScaleId(), m_Info.SubMeshes[k].Font->GradientScale());
        Graphics::DrawMeshNow(GetMesh(k), objectToWorld, *material, -1, &values);
    }
}

}  // namespace Platform
