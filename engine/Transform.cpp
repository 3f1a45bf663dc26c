/*
 * Places a game object in the world and moves it between owners. The setters store local values
 * and mark the transform and its descendants dirty; the next world read climbs the parent chain
 * and rebuilds what is stale. World setters convert into the parent's space and end in the local
 * ones. A parent owns its children's objects and a scene's list owns the roots, so SetParent hands
 * over ownership before it corrects the local values and marks the subtree.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneData.h"

namespace Engine {

namespace {
// Grows by one for each transform marked, not for each call: moving a parent with three childless
// children adds four.
std::uint64_t s_ChangeCount = 0;
}  // namespace

Transform::~Transform() = default;

std::uint64_t Transform::ChangeCount() { return s_ChangeCount; }

// Relies on one rule: everything below a dirty transform is dirty too, because reading a child's
// matrix cleans its ancestors first. The counters come before the early return, so they grow even
// when the flag was already set.
void Transform::MarkDirty() {
    ++s_ChangeCount;
    ++m_Version;
    hasChanged = true;
    if (m_Dirty) return;  // everything below is dirty already
    m_Dirty = true;
    for (auto& child : m_Children) child->transform()->MarkDirty();
}

// Climbs until it meets a clean ancestor, then caches matrix and rotation on the way back. Under
// an unrotated parent at x 10 with scale 2, a child at local x 1 gets world x 12. The reference
// returned is to the cache, so copy it if the value must outlast a later change.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_Dirty) {
        Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        if (m_Parent) {
            m_LocalToWorld = m_Parent->localToWorldMatrix() * local;
            m_WorldRotation = m_Parent->rotation() * m_LocalRotation;
        } else {
            m_LocalToWorld = local;
            m_WorldRotation = m_LocalRotation;
        }
        m_Dirty = false;
    }
    return m_LocalToWorld;
}

// Inverts anew on each call; keep the result when converting many points.
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::setLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    // With the flag left set, MarkDirty would return early on an already dirty transform and its
    // children's versions would not grow.
    m_Dirty = false;  // force the walk below
    MarkDirty();
}

void Transform::setLocalRotation(Quaternion rotation) {
    // Normalised on every store, so rounding in repeated products cannot pile up into a non-unit
    // rotation.
    m_LocalRotation = rotation.normalized();
    m_Dirty = false;
    MarkDirty();
}

void Transform::setLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    m_Dirty = false;
    MarkDirty();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::setPosition(Vector3 position) {
    setLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    // Called for its side effect: it refreshes m_WorldRotation along with the matrix.
    localToWorldMatrix();
    return m_WorldRotation;
}

// World rotation is parent * local, so the local one is the parent's inverse times the wanted
// rotation.
void Transform::setRotation(Quaternion rotation) {
    setLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->rotation()) * rotation : rotation);
}

// Multiplies the local scales up the chain axis by axis and is not cached: 2 over 3 gives 6.
Vector3 Transform::lossyScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    setRotation(rotation);
    setPosition(position);
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Stored directly, since setLocalRotation marks the subtree for both changes in a single walk.
    m_LocalPosition = position;
    setLocalRotation(rotation);
}

// Self turns the offset by the rotation but does not scale it, so the distance moved is in world
// units.
void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World)
        setPosition(position() + translation);
    else
        setPosition(position() + TransformDirection(translation));
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    if (relativeTo)
        setPosition(position() + relativeTo->TransformDirection(translation));
    else
        setPosition(position() + translation);
}

// The side of the product picks the axes: q on the right turns about the object's own, q on the
// left about the world's.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        setLocalRotation(m_LocalRotation * q);
    else
        setRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    setRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

// Swings the position about the point, then turns the object by the same angle. From x 3, half a
// turn about y around x 1 takes the offset from 2 to -2 and lands at x -1.
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 offset = position() - point;
    setPosition(point + q * offset);
    setRotation(q * rotation());
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    setRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_Children[static_cast<std::size_t>(index)]->transform();
}

// A result of 0 can also mean that the object was found in no list.
int Transform::GetSiblingIndex() const {
    if (m_Parent) {
        for (int i = 0; i < m_Parent->childCount(); ++i)
            if (m_Parent->GetChild(i) == this) return i;
        return 0;
    }
    if (auto* data = Internal::FindScene(gameObject()->SceneHandle()))
        for (std::size_t i = 0; i < data->roots.size(); ++i)
            if (data->roots[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == gameObject(); });
        if (it == list.end()) return;
        auto self = std::move(*it);
        list.erase(it);
        // Clamped against the list without the object, so the index is its final place: moving A
        // to 2 in A B C D gives B C A D.
        std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    };
    if (m_Parent)
        move(m_Parent->m_Children);
    else if (auto* data = Internal::FindScene(gameObject()->SceneHandle()))
        move(data->roots);
}

// Any index past the end is clamped to it.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Goes down one name at a time. Empty parts are skipped, so "a//b" equals "a/b", and a path with
// no names gives null. The first child with a matching name is taken, without going back to try a
// later namesake.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->m_Children)
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself; SetParent relies on this to refuse itself as parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!m_Children.empty()) m_Children.back()->transform()->SetParent(nullptr, true);
}

// Passes ownership to the caller, or returns null if the object is not a direct child. Nothing is
// marked dirty here; SetParent does that once the object has its new place.
std::unique_ptr<GameObject> Transform::TakeChild(GameObject* child) {
    auto it = std::find_if(m_Children.begin(), m_Children.end(), [&](const auto& p) { return p.get() == child; });
    if (it == m_Children.end()) return nullptr;
    auto owned = std::move(*it);
    m_Children.erase(it);
    owned->transform()->m_Parent = nullptr;
    return owned;
}

void Transform::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->transform()->m_Parent = this;
    // Only a root's handle names the scene; SetParent looks up a child's scene through its root.
    child->SetSceneHandle(0);
    if (index < 0 || index >= childCount())
        m_Children.push_back(std::move(child));
    else
        m_Children.insert(m_Children.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make a game object a child of itself or of one of its children.");
        return;
    }
    GameObject* self = gameObject();
    if (self == nullptr || self->IsDestroyed()) return;
    // World values must be read before the move, while the old parent chain is still in place.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // The scene the object ends up in when it becomes a root: its own.
    int sceneHandle = root()->gameObject()->SceneHandle();
    // From here the object leaves its old owner. The scene handle had to be read first, as
    // TakeChild clears m_Parent and root() would then stop at this transform.
    std::unique_ptr<GameObject> owned;
    if (m_Parent) {
        owned = m_Parent->TakeChild(self);
    } else if (auto* data = Internal::FindScene(self->SceneHandle())) {
        owned = Internal::ReleaseRoot(*data, self);
    }
    if (!owned) return;

    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else {
        Internal::SceneData* data = Internal::FindScene(sceneHandle);
        Internal::AdoptRoot(data ? *data : Internal::ActiveSceneData(), std::move(owned));
    }

    if (worldPositionStays) {
        if (parent) {
            // Reads the new parent's matrix only, which cannot depend on this transform because
            // descendants were refused above.
            m_LocalPosition = parent->InverseTransformPoint(worldPosition);
            m_LocalRotation = (Quaternion::Inverse(parent->rotation()) * worldRotation).normalized();
            Vector3 ps = parent->lossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3. A parent axis of 0 cannot
            // be divided out, so the world value is kept there.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            m_LocalScale = Vector3(divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z));
        } else {
            m_LocalPosition = worldPosition;
            m_LocalRotation = worldRotation;
            m_LocalScale = worldScale;
        }
    }
    // Needed even when the local values are unchanged, since the new parent alters the world
    // placement.
    m_Dirty = false;
    MarkDirty();
    // A root has no parent to switch it off, so it passes true.
    self->UpdateActiveInHierarchy(parent == nullptr || parent->gameObject()->activeInHierarchy());
}

}  // namespace Engine
