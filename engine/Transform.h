// Position, rotation and scale of a game object, and its place in the
// hierarchy. A transform owns the objects of its children; world values are
// derived from the parent chain and cached until something above changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Local placement, relative to the parent.
    Vector3 localPosition() const { return m_LocalPosition; }
    void setLocalPosition(Vector3 position);
    Quaternion localRotation() const { return m_LocalRotation; }
    void setLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void setLocalEulerAngles(Vector3 euler) { setLocalRotation(Quaternion::Euler(euler)); }
    Vector3 localScale() const { return m_LocalScale; }
    void setLocalScale(Vector3 scale);

    // World placement.
    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 euler) { setRotation(Quaternion::Euler(euler)); }
    /// The world scale, ignoring any skew from rotated, non-uniform parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    void setForward(Vector3 forward) { setRotation(Quaternion::LookRotation(forward)); }
    Vector3 right() const { return rotation() * Vector3::right; }
    void setRight(Vector3 right) { setRotation(Quaternion::FromToRotation(Vector3::right, right)); }
    Vector3 up() const { return rotation() * Vector3::up; }
    void setUp(Vector3 up) { setRotation(Quaternion::FromToRotation(Vector3::up, up)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, const Transform* relativeTo);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Rotation only.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Hierarchy.
    Transform* parent() const { return m_Parent; }
    /// Re-parents; with `worldPositionStays` the world placement is kept,
    /// otherwise the local values are. A null parent makes it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void setParent(Transform* parent) { SetParent(parent, true); }
    Transform* root() const;
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Finds a descendant by a path of child names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    /// Set whenever the placement changes; cleared by whoever reads it.
    bool hasChanged = true;

    /// Grows whenever this transform's world placement may have changed (its
    /// own, a parent's, or a new parent); caches of world placements (the
    /// physics queries) compare it instead of the matrix.
    std::uint64_t version() const { return m_Version; }
    /// Grows whenever any transform's placement or parent changes.
    static std::uint64_t ChangeCount();

private:
    friend class GameObject;
    friend class SceneManager;

    void MarkDirty();
    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);

    Vector3 m_LocalPosition = Vector3::zero;
    Quaternion m_LocalRotation = Quaternion::identity;
    Vector3 m_LocalScale = Vector3::one;
    Transform* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;

    mutable bool m_Dirty = true;
    std::uint64_t m_Version = 0;
    mutable Matrix4x4 m_LocalToWorld = Matrix4x4::identity;
    mutable Quaternion m_WorldRotation = Quaternion::identity;
};

}  // namespace Engine
