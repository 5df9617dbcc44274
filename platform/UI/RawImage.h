#pragma once
// A graphic that shows a texture (a picture or a render texture) over its rectangle, reading the
// part UvRect selects (x and y the offset, width and height the scale of the texture
// coordinates). Its material may be its own, with properties of its own (a cross-fade, say);
// without a texture the material's own main texture is drawn.

#include <memory>

#include "platform/UI/Graphic.h"

namespace Platform {

class RawImage : public Graphic {
public:
    /// The texture shown, or null.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// Sets the texture.
    void SetTexture(std::shared_ptr<Texture> texture);
    /// The part of the texture shown: offset (X, Y) and scale (Width, Height); all of it by default.
    UiRect UvRect() const { return m_UvRect; }
    /// Sets the part of the texture shown.
    void SetUvRect(UiRect uvRect);
    /// Sizes the rectangle to the texture's pixels times the UV rectangle's scale.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override { return m_Texture; }

protected:
    void OnPopulateMesh(UiMesh& mesh, const UiRect& rect) override;

private:
    std::shared_ptr<Texture> m_Texture;
    UiRect m_UvRect{0, 0, 1, 1};
};

}  // namespace Platform
