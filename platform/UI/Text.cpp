/*
 * Connects a rich-text object, which does the layout, to the graphic system, which draws the mesh.
 * Setters pass their value on and mark the vertices dirty; the mesh is filled later in
 * OnPopulateMesh. Queries cannot wait for that, so they call Sync first to hand over the current
 * rectangle and colour.
 */
#include "platform/UI/Text.h"

#include "platform/Render/Material.h"
#include "platform/Render/Texture.h"

namespace Platform {

Text::Text() = default;
Text::~Text() = default;

// Marks nothing dirty, so queries do not cause a redraw by themselves. Without a rectangle the
// last one handed over stays in use.
void Text::Sync()
{
    if (const RectTransform* rect = GetRectTransform()) {
        const UiRect bounds = rect->Rect();
        m_Rich.SetRect(bounds.Min(), bounds.Size());
    }
    m_Rich.SetColor(GetColor());
}

void Text::SetText(std::string text)
{
    // Views that write their text every frame (text spacing, counters) must not rebuild the mesh.
    if (text == m_Rich.Text())
        return;
    m_Rich.SetText(std::move(text));
    SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<FontAsset> font)
{
    m_Rich.SetFont(std::move(font));
    SetVerticesDirty();
}

void Text::SetFontSize(float size)
{
    m_Rich.SetFontSize(size);
    SetVerticesDirty();
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    m_Rich.SetHorizontalAlignment(horizontal);
    m_Rich.SetVerticalAlignment(vertical);
    SetVerticesDirty();
}

void Text::SetWordWrap(bool wrap)
{
    m_Rich.SetWordWrap(wrap);
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing)
{
    m_Rich.SetLineSpacing(spacing);
    SetVerticesDirty();
}

void Text::SetRichTextEnabled(bool enabled)
{
    m_Rich.SetRichTextEnabled(enabled);
    SetVerticesDirty();
}

void Text::SetMaxVisibleCharacters(int count)
{
    m_Rich.SetMaxVisibleCharacters(count);
    SetVerticesDirty();
}

int Text::CharacterCount()
{
    Sync();
    return m_Rich.CharacterCount();
}

void Text::ForceMeshUpdate()
{
    Sync();
    m_Rich.ForceMeshUpdate();
    SetVerticesDirty();
}

const TextInfo& Text::GetTextInfo()
{
    Sync();
    return m_Rich.GetTextInfo();
}

void Text::SetCharacterAlpha(int index, uint8_t alpha)
{
    // Hands over the rectangle and colour before the alpha is written, so that OnPopulateMesh does
    // not bring in a pending change of either afterwards.
    Sync();
    m_Rich.SetCharacterAlpha(index, alpha);
}

void Text::UpdateVertexColors()
{
    m_Rich.UpdateVertexColors();
    SetVerticesDirty();
}

glm::vec2 Text::GetPreferredValues(float width)
{
    Sync();
    return m_Rich.GetPreferredValues(width);
}

glm::vec2 Text::GetPreferredValues(std::string_view text, float width)
{
    Sync();
    return m_Rich.GetPreferredValues(text, width);
}

float Text::PreferredHeight()
{
    Sync();
    // The width is read after Sync, so a resize since the last mesh still counts.
    return m_Rich.GetPreferredValues(m_Rich.RectSize().x).y;
}

glm::vec2 Text::GetRenderedValues()
{
    Sync();
    return m_Rich.GetRenderedValues();
}

void Text::OnPopulateMesh(UiMesh& mesh, const UiRect& rect)
{
    // Uses the rectangle passed in rather than calling Sync, so the text is laid out in the same
    // one the mesh is made for.
    m_Rich.SetRect(rect.Min(), rect.Size());
    m_Rich.SetColor(GetColor());
    const TextInfo& info = m_Rich.GetTextInfo();
    std::shared_ptr<Material> material = GetMaterial() ? GetMaterial() : m_Rich.GetMaterial();
    if (!material)
        return;  // no font at all: nothing can be drawn
    for (int k = 0; k < static_cast<int>(info.SubMeshes.size()); ++k) {
        const TextSubMeshInfo& sub = info.SubMeshes[static_cast<size_t>(k)];
        // Each submesh numbers its vertices from zero, but all share one vertex list. If 8
        // vertices are already there, index 2 must become 10.
        const auto base = static_cast<uint32_t>(mesh.Vertices.size());
        for (size_t i = 0; i < sub.Positions.size(); ++i) {
            // Colors and UVs are read with the index of Positions, so all three must be equally
            // long. Bytes become fractions: 128 turns into about 0.5.
            const Color32 color = sub.Colors[i];
            mesh.Vertices.push_back({glm::vec2(sub.Positions[i]),
                                     glm::vec4(color.R, color.G, color.B, color.A) / 255.0f, sub.UVs[i]});
        }
        for (int index : sub.Triangles)
            mesh.Indices.push_back(base + static_cast<uint32_t>(index));
        // Closes the part only after its vertices and indices are in; each submesh has its own
        // texture, while the material is shared.
        mesh.EndPart(m_Rich.GetSubMeshTexture(k), material);
    }
}

}  // namespace Platform
