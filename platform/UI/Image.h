#pragma once
// A graphic that shows a sprite stretched over its rectangle, tinted by its colour; with no
// sprite it is a plain rectangle of its colour.

#include <memory>

#include "platform/UI/Graphic.h"

namespace Platform {

class Sprite;

class Image : public Graphic {
public:
    /// The sprite shown, or null.
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    /// Sets the sprite.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Sizes the rectangle to the sprite's pixels (at 100 pixels per unit one pixel is one unit).
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;

protected:
    void OnPopulateMesh(UiMesh& mesh, const UiRect& rect) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
};

}  // namespace Platform
