/*
 * Keeps each object's local position, rotation and scale, and derives world values by walking up
 * the parents. The world matrix is cached: setters mark it dirty down the tree, and it is
 * recomputed when next read. World-space setters convert into the parent's space and then use the
 * local setters, so all changes take the same route. Parent links and sibling lists are edited by
 * World, to which the hierarchy methods here delegate.
 */
#include "platform/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"

namespace Platform {
namespace {

// Wraps an angle into [0, 360). fmod keeps the sign of its input, hence the added turn: -90
// becomes 270, while 725 becomes 5.
float NormalizeDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // Rounding noise just below a full turn reads as 0, as a whole turn does.
    if (wrapped >= 360.0f - 1e-4f)
        wrapped = 0;
    return wrapped;
}

}  // namespace

Transform::Transform() = default;

void Transform::SetLocalPosition(glm::vec3 position)
{
    m_LocalPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(glm::quat rotation)
{
    // Rotation() and the matrices assume a unit quaternion; normalizing here stops rounding from
    // building up over repeated products.
    m_LocalRotation = glm::normalize(rotation);
    MarkWorldDirty();
}

void Transform::SetLocalScale(glm::vec3 scale)
{
    m_LocalScale = scale;
    MarkWorldDirty();
}

glm::vec3 Transform::Position() const
{
    // The fourth column of the matrix holds the translation.
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 position)
{
    // Under an unrotated, unscaled parent at (10, 0, 0), world position (12, 0, 0) is stored as
    // local (2, 0, 0).
    SetLocalPosition(m_Parent ? glm::vec3(m_Parent->WorldToLocalMatrix() * glm::vec4(position, 1)) : position);
}

glm::quat Transform::Rotation() const
{
    // Multiplies quaternions up the chain instead of reading the world matrix, whose axes also
    // carry scale.
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(glm::quat rotation)
{
    // Solves parent * local = rotation for the local part; the inverse must stand on the left
    // because quaternion products do not commute.
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const
{
    // A per-axis product that leaves rotation out, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::mat4 Transform::LocalMatrix() const
{
    // Points are scaled first, then rotated, then moved: with scale 2 and position (1, 0, 0),
    // local point (1, 0, 0) lands at (3, 0, 0).
    glm::mat4 matrix = glm::translate(glm::mat4(1), m_LocalPosition) * glm::mat4_cast(m_LocalRotation);
    return glm::scale(matrix, m_LocalScale);
}

const glm::mat4& Transform::LocalToWorldMatrix() const
{
    if (m_WorldDirty) {
        // Reading the parent's matrix first brings all dirty ancestors up to date, which keeps the
        // rule that a clean transform has only clean ancestors.
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        m_WorldDirty = false;
    }
    return m_LocalToWorld;
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1));
}

void Transform::MarkWorldDirty()
{
    // A dirty transform's descendants are dirty too: a child is computed only after its parent.
    if (!m_WorldDirty) {
        m_WorldDirty = true;
        for (Transform* child : m_Children)
            child->MarkWorldDirty();
    }
    // Runs on every call, even if the matrix was already dirty. Descendants get it only when the
    // walk above reaches them.
    OnTransformChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_Parent)
        return;
    // IsChildOf counts the transform itself, so this also rejects making an object its own parent.
    if (parent && parent->IsChildOf(this))
        throw std::invalid_argument("An object cannot become a child of its own descendant: " + GetGameObject().Name());
    // World values must be read before the move, while the old parent still defines them.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    GetGameObject().GetWorld().Reparent(*this, parent);
    m_WorldDirty = false;  // force the walk below: the new parent's state is unknown
    MarkWorldDirty();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // Divides the parent's scale out per axis: world scale 6 under a parent of scale 2 becomes
        // local 3. An axis the parent flattens to 0 cannot be restored and gets 0 instead of a
        // division by zero.
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : 0,
                                parentScale.y != 0 ? scale.y / parentScale.y : 0,
                                parentScale.z != 0 ? scale.z / parentScale.z : 0));
    }
}

Transform& Transform::Root()
{
    Transform* root = this;
    while (root->m_Parent)
        root = root->m_Parent;
    return *root;
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* at = this; at; at = at->m_Parent)
        if (at == ancestor)
            return true;
    return false;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("Child index " + std::to_string(index) + " out of range");
    return m_Children[index];
}

int Transform::GetSiblingIndex() const
{
    return GetGameObject().GetWorld().SiblingIndexOf(*this);
}

void Transform::SetSiblingIndex(int index)
{
    // Negative values are raised to 0 here because MoveSibling, when counting roots, would never
    // match one and would put the object last.
    GetGameObject().GetWorld().MoveSibling(*this, std::max(index, 0));
}

void Transform::SetAsLastSibling()
{
    // An index far beyond any real sibling count, which MoveSibling turns into the end of the
    // list.
    GetGameObject().GetWorld().MoveSibling(*this, 1 << 30);
}

// Follows the first child that matches each name and never backs up: with two children named "A",
// "A/B" searches only the first. Inactive objects are found too, and an empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->m_Children)
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        // The last name leaves an empty path, which ends the loop; "A/" therefore finds the same
        // object as "A".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

glm::quat Transform::EulerToQuaternion(glm::vec3 degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first. QuaternionToEuler relies on this exact order, so the two
    // must change together.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuaternionToEuler(glm::quat rotation)
{
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value slightly past 1, for which asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Both arguments of each atan2 below carry a factor cos(x), which cancels out. Within roughly
    // a quarter degree of straight up or down that factor is too small to give reliable angles.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, Y and Z turn about one axis: all of it goes to Y.
        y = std::atan2(-m[0][2], m[0][0]);
        // For example, (90, 30, 10) reads back as (90, 20, 0), which is the same rotation.
        z = 0;
    }
    // asin yields -90 to 90, so an X of -30 reads back as 330.
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

}  // namespace Platform
