#pragma once
// Position, rotation and scale relative to the parent, and the hierarchy of objects.
// World space is left-handed with y up and +z away from the viewer; Euler angles are in
// degrees and apply Z, then X, then Y; angles read back lie in [0, 360).

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Core/Component.h"

namespace Platform {

class Transform : public Component {
public:
    Transform();

    /// Position relative to the parent.
    glm::vec3 LocalPosition() const { return m_LocalPosition; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(glm::vec3 position);
    /// Rotation relative to the parent.
    glm::quat LocalRotation() const { return m_LocalRotation; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(glm::quat rotation);
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    glm::vec3 LocalEulerAngles() const { return QuaternionToEuler(m_LocalRotation); }
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }
    /// Scale relative to the parent.
    glm::vec3 LocalScale() const { return m_LocalScale; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(glm::vec3 scale);

    /// Position in world space.
    glm::vec3 Position() const;
    /// Moves the object to a world-space position.
    void SetPosition(glm::vec3 position);
    /// Rotation in world space.
    glm::quat Rotation() const;
    /// Sets the world-space rotation.
    void SetRotation(glm::quat rotation);
    /// World rotation as Euler angles in degrees, each in [0, 360).
    glm::vec3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuaternion(degrees)); }
    /// The scale of the object in world space, ignoring rotation.
    glm::vec3 LossyScale() const;

    /// Parent space from local space: translation * rotation * scale.
    glm::mat4 LocalMatrix() const;
    /// World space from local space.
    const glm::mat4& LocalToWorldMatrix() const;
    /// Local space from world space.
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    /// A world-space point from a local one.
    glm::vec3 TransformPoint(glm::vec3 point) const;
    /// A local point from a world-space one.
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;

    /// The parent transform, or null for a root.
    Transform* Parent() const { return m_Parent; }
    /// Moves under `parent` (null: a root of the object's scene), as the last child. With
    /// `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The root of this transform's hierarchy.
    Transform& Root();
    /// True when `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* ancestor) const;

    /// Number of children.
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// The child at `index` in sibling order.
    Transform* GetChild(int index) const;
    /// The children in sibling order.
    const std::vector<Transform*>& Children() const { return m_Children; }
    /// Position among the siblings (roots count among their scene's roots).
    int GetSiblingIndex() const;
    /// Moves to `index` among the siblings; out-of-range values clamp to the ends.
    void SetSiblingIndex(int index);
    /// Moves to the front of the siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves to the back of the siblings.
    void SetAsLastSibling();
    /// The descendant at a "/"-separated path of child names, or null.
    Transform* Find(std::string_view path) const;

    /// Euler angles (degrees, applied Z then X then Y) to a rotation.
    static glm::quat EulerToQuaternion(glm::vec3 degrees);
    /// A rotation to Euler angles in degrees, each in [0, 360).
    static glm::vec3 QuaternionToEuler(glm::quat rotation);

protected:
    /// Called after the local position, rotation or scale changed, or the parent changed.
    virtual void OnTransformChanged() {}

private:
    friend class World;
    void MarkWorldDirty();

    glm::vec3 m_LocalPosition{0};
    glm::quat m_LocalRotation{1, 0, 0, 0};
    glm::vec3 m_LocalScale{1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable glm::mat4 m_LocalToWorld{1};
    mutable bool m_WorldDirty = true;
};

}  // namespace Platform
