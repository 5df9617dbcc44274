#pragma once
// Draws a sprite as a quad of its size in world units (at its pixels per unit), placed by its
// pivot, tinted by Color through the vertex colours. Its material (by default one shared
// material of "Sprites/Default") reads the sprite's texture as _MainTex.

#include <memory>

#include "platform/Core/Color.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Renderer.h"

namespace Platform {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    /// A renderer with the default sprite material and no sprite.
    SpriteRenderer();

    /// The sprite shown, or null.
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    /// Shows another sprite (null: nothing).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// The tint (straight alpha).
    Color GetColor() const { return m_Color; }
    /// Sets the tint.
    void SetColor(Color color);

    /// The sprite's quad, or null without a sprite.
    const Mesh* GetMesh() const override;

    /// The shared material of "Sprites/Default".
    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    void AddObjectValues(PropertySheet& values) const override;

private:
    void Rebuild() const;

    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color{1, 1, 1, 1};
    mutable Mesh m_Mesh;
    mutable bool m_MeshDirty = true;
};

}  // namespace Platform
