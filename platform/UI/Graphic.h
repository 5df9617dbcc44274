#pragma once
// Base of everything the UI draws: a colour, a material (the default UI material when none is
// set), whether the pointer can hit it, and the tint that control transitions fade. A graphic
// needs a rect transform on its object; on a plain transform it draws nothing and is never hit.
//
// A subclass describes its look in OnPopulateMesh, in its own space; the mesh is kept until
// SetVerticesDirty() is called or the rectangle changes.

#include <memory>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Component.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UiMesh.h"

namespace Platform {

class Material;
class Texture;

class Graphic : public Component {
public:
    ~Graphic() override;

    /// The colour (straight alpha) that the vertices carry.
    Color GetColor() const { return m_Color; }
    /// Sets the colour.
    void SetColor(Color color);
    /// The colour's alpha.
    float Alpha() const { return m_Color.A; }
    /// Sets the colour's alpha only.
    void SetAlpha(float alpha);

    /// True when the pointer can hit the graphic (and so the controls on it and above it).
    bool RaycastTarget() const { return m_RaycastTarget; }
    /// Sets whether the pointer can hit the graphic.
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// The material set on this graphic, or null for the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    /// Sets the material (null: the default); a material is not copied, so graphics may share one.
    void SetMaterial(std::shared_ptr<Material> material);
    /// The material drawn with: the one set, or the default.
    std::shared_ptr<Material> MaterialForRendering() const;
    /// The shared default UI material (shader "UI").
    static const std::shared_ptr<Material>& DefaultMaterial();

    /// The texture drawn, or null for plain colour.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// The graphic's rect transform, or null.
    RectTransform* GetRectTransform() const;

    /// Fades the tint (a multiplier over the colour) to `target` over `duration` unscaled seconds;
    /// 0 or less sets it at once. Without `useAlpha` the tint's alpha stays.
    void CrossFadeColor(Color target, float duration, bool useAlpha = true);
    /// The tint at unscaled time `now`.
    Color TintAt(float now) const;

    /// Makes the mesh be built again before the next draw.
    void SetVerticesDirty() { m_MeshDirty = true; }
    /// The mesh for the current rectangle, built when needed.
    const UiMesh& GetMesh();

    /// True when a point in the graphic's own space hits it (inside its rectangle by default).
    virtual bool IsRaycastLocationValid(glm::vec2 localPoint) const;

protected:
    Graphic();

    void OnEnable() override;
    void OnDisable() override;

    /// Describes the look for the rectangle `rect`: the default is one quad of the colour.
    virtual void OnPopulateMesh(UiMesh& mesh, const UiRect& rect);

    /// The colour as a vector, for subclasses' vertices.
    glm::vec4 ColorVector() const { return ToVec4(m_Color); }

private:
    const GameObject* m_RegisteredOn = nullptr;  // the object whose parts list holds this graphic
    mutable RectTransform* m_RectTransform = nullptr;
    mutable bool m_RectTransformKnown = false;
    Color m_Color{1, 1, 1, 1};
    bool m_RaycastTarget = true;
    std::shared_ptr<Material> m_Material;

    UiMesh m_Mesh;
    UiRect m_MeshRect;
    bool m_MeshDirty = true;

    Color m_TintFrom{1, 1, 1, 1};
    Color m_TintTo{1, 1, 1, 1};
    float m_TintStart = 0;
    float m_TintDuration = 0;
};

}  // namespace Platform
