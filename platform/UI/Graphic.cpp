/*
 * Keeps a drawable's mesh, material and tint ready for drawing, and lists the component in
 * UiRegistry under its object while it is enabled. The setters rebuild nothing: they mark the mesh
 * dirty, and the next GetMesh() call does the work through the virtual OnPopulateMesh. The tint
 * stays out of the mesh; CrossFadeColor stores two colours and a time span, and TintAt computes
 * the value for a given time, so a fade needs no update per frame.
 */
#include "platform/UI/Graphic.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"
#include "platform/UI/UiRegistry.h"

namespace Platform {
namespace {

float UnscaledNow()
{
    return Runtime::Exists() ? Runtime::Current().Clock().UnscaledTime() : 0.0f;
}

Color Lerp(Color a, Color b, float t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

}  // namespace

Graphic::Graphic() = default;

// m_RegisteredOn is still set here only when OnDisable has not run; without this the registry
// would keep a pointer to a destroyed graphic.
Graphic::~Graphic()
{
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
}

void Graphic::OnEnable()
{
    m_RegisteredOn = &GetGameObject();
    UiRegistry::Add(m_RegisteredOn, this);
    SetVerticesDirty();
}

void Graphic::OnDisable()
{
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
    m_RegisteredOn = nullptr;
}

void Graphic::SetColor(Color color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha)
{
    Color color = m_Color;
    color.A = alpha;
    SetColor(color);
}

// The mesh part ended in GetMesh() is given the material, so a new one needs a rebuild.
void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    m_Material = std::move(material);
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::MaterialForRendering() const
{
    return m_Material ? m_Material : DefaultMaterial();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial()
{
    // If the shader is missing, the exception leaves the static uninitialised and the next call
    // tries again.
    static const std::shared_ptr<Material> material = [] {
        auto shader = Shader::Find("UI");
        if (!shader)
            throw std::runtime_error("The UI shader \"UI\" is missing");
        auto made = std::make_shared<Material>(std::move(shader));
        made->Name = "UI";
        return made;
    }();
    return material;
}

RectTransform* Graphic::GetRectTransform() const
{
    // An object keeps the transform it was made with.
    if (!m_RectTransformKnown) {
        m_RectTransform = dynamic_cast<RectTransform*>(&GetTransform());
        // Set after a failed cast too, so a null result is remembered and not looked up again.
        m_RectTransformKnown = true;
    }
    return m_RectTransform;
}

void Graphic::CrossFadeColor(Color target, float duration, bool useAlpha)
{
    const float now = UnscaledNow();
    // Starting from the current tint lets a new fade take over a running one without a jump: a
    // fade from 1 to 0 over 2 seconds, interrupted after 0.5, goes on from 0.75.
    Color from = TintAt(now);
    if (!useAlpha)
        target.A = from.A;
    if (duration <= 0) {
        m_TintFrom = m_TintTo = target;
        m_TintDuration = 0;
        return;
    }
    m_TintFrom = from;
    m_TintTo = target;
    m_TintStart = now;
    m_TintDuration = duration;
}

Color Graphic::TintAt(float now) const
{
    if (m_TintDuration <= 0)
        return m_TintTo;
    const float t = std::clamp((now - m_TintStart) / m_TintDuration, 0.0f, 1.0f);
    return Lerp(m_TintFrom, m_TintTo, t);
}

const UiMesh& Graphic::GetMesh()
{
    const RectTransform* rect = GetRectTransform();
    const UiRect bounds = rect ? rect->Rect() : UiRect{};
    // The rectangle is compared as well, so a resize needs no call to SetVerticesDirty().
    if (m_MeshDirty || !(bounds == m_MeshRect)) {
        m_Mesh.Clear();
        if (rect)
            OnPopulateMesh(m_Mesh, bounds);
        // A subclass that names no parts draws everything with its texture and material.
        if (m_Mesh.Parts.empty() && !m_Mesh.Indices.empty())
            m_Mesh.EndPart(MainTexture(), m_Material);
        m_MeshRect = bounds;
        m_MeshDirty = false;
    }
    return m_Mesh;
}

bool Graphic::IsRaycastLocationValid(glm::vec2 localPoint) const
{
    const RectTransform* rect = GetRectTransform();
    return rect && rect->Rect().Contains(localPoint);
}

void Graphic::OnPopulateMesh(UiMesh& mesh, const UiRect& rect)
{
    mesh.AddQuad(rect.Min(), rect.Max(), ColorVector());
}

}  // namespace Platform
