/*
 * Fills the base class's mesh with one quad that maps the sprite's area of its texture onto the
 * rectangle, so a new sprite means new texture coordinates and marks the mesh dirty.
 */
#include "platform/UI/Image.h"

#include "platform/Render/Sprite.h"
#include "platform/Render/Texture.h"
#include "platform/UI/Canvas.h"

namespace Platform {

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite == m_Sprite)
        return;
    m_Sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (!m_Sprite || !rect)
        return;
    const float unitsPerPixel = Canvas::c_ReferencePixelsPerUnit / m_Sprite->PixelsPerUnit();
    const glm::vec4 area = m_Sprite->Rect();
    // With both anchors at one point the size delta is the size itself: a 64 x 32 sprite at 50
    // pixels per unit becomes 128 x 64.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(glm::vec2(area.z, area.w) * unitsPerPixel);
}

std::shared_ptr<Texture> Image::MainTexture() const
{
    return m_Sprite ? m_Sprite->GetTexture() : nullptr;
}

void Image::OnPopulateMesh(UiMesh& mesh, const UiRect& rect)
{
    glm::vec2 uvMin{0, 0}, uvMax{1, 1};
    if (m_Sprite && m_Sprite->GetTexture()) {
        const Texture& texture = *m_Sprite->GetTexture();
        const glm::vec4 area = m_Sprite->Rect();
        const glm::vec2 size(texture.Width(), texture.Height());
        // An area of 64 x 32 at (64, 0) in a 256 x 128 texture gives (0.25, 0) to (0.5, 0.25). A
        // texture without size keeps the full range, which avoids dividing by zero.
        if (size.x > 0 && size.y > 0) {
            uvMin = glm::vec2(area.x, area.y) / size;
            uvMax = glm::vec2(area.x + area.z, area.y + area.w) / size;
        }
    }
    mesh.AddQuad(rect.Min(), rect.Max(), ColorVector(), uvMin, uvMax);
}

}  // namespace Platform
