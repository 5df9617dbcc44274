/*
 * Keeps a texture and a UV rectangle and draws them as a single quad; a setter given the value
 * already held returns before marking the vertices dirty.
 */
#include "platform/UI/RawImage.h"

#include "platform/Render/Texture.h"

namespace Platform {

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    if (texture == m_Texture)
        return;
    m_Texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(UiRect uvRect)
{
    if (uvRect == m_UvRect)
        return;
    m_UvRect = uvRect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (!m_Texture || !rect)
        return;
    // With the anchors meeting, the size delta is the whole size: a 200 by 100 texture with UV
    // width 0.5 becomes 100 by 100.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({m_Texture->Width() * m_UvRect.Width, m_Texture->Height() * m_UvRect.Height});
}

void RawImage::OnPopulateMesh(UiMesh& mesh, const UiRect& rect)
{
    mesh.AddQuad(rect.Min(), rect.Max(), ColorVector(), m_UvRect.Min(), m_UvRect.Max());
}

}  // namespace Platform
