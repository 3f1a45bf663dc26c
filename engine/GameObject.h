// A node of the scene: a name, an active flag, a layer and a tag, a transform
// and the components attached to it. A root object belongs to a scene; a child
// belongs to its parent. Both are destroyed with their owner.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace Engine {

class Transform;

class GameObject final : public Object {
public:
    /// Creates an object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    /// Creates an object at the root of the given scene.
    static GameObject* Create(std::string name, Scene scene);
    /// Creates an object as the last child of `parent` (a root of the active
    /// scene when the parent is null). It has only its transform, so nothing
    /// wakes; under an inactive parent it is inactive in the hierarchy.
    static GameObject* Create(std::string name, Transform* parent);
    /// Creates an object outside every scene, owned by the caller (the tree
    /// of a loaded template). It and everything below it never become active
    /// in the hierarchy, so no component on it wakes; it cannot be re-parented.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    /// The first active object with exactly this name, in the loaded scenes.
    static GameObject* Find(std::string_view name);
    /// The active objects with the tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform* transform() const { return m_Transform; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    int layer() const { return m_Layer; }
    void setLayer(int layer);
    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    /// Renames the object (and so its components).
    void setName(std::string name);

    Scene scene() const;

    /// Adds a component the caller built; Awake and OnEnable run before this
    /// returns when the object is active.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(MakeComponent<T>(std::forward<Args>(args)...)));
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }

    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    template <typename T>
    T* GetOrAddComponent() {
        if (T* found = GetComponent<T>()) return found;
        return AddComponent<T>();
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }

    /// Depth first in sibling order, this object first. Inactive objects are
    /// skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            go.GetComponents(out);
            return true;
        });
        return out;
    }

    /// This object first, then its parents up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go != nullptr; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy())
                if (T* found = go->GetComponent<T>()) return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go != nullptr; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy()) go->GetComponents(out);
        return out;
    }

    /// Every component, the transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    /// The parent's object, or null for a root.
    GameObject* ParentObject() const;

    /// Walks this object and its descendants depth first in sibling order;
    /// the visitor returns false to stop.
    template <typename F>
    bool VisitHierarchy(bool includeInactive, F&& visitor) const;

    /// Marks the object (a root) to survive single scene loads.
    void MarkPersistent();

    /// True for a root made by CreateDetached.
    bool IsDetached() const { return m_Detached; }

    /// Engine use: the handle of the scene that owns this root object.
    int SceneHandle() const { return m_SceneHandle; }
    void SetSceneHandle(int handle) { m_SceneHandle = handle; }

private:
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend class Component;

    explicit GameObject(std::string name);
    void DestroyNow() override;
    void DestroyComponent(Component* component);
    void UpdateActiveInHierarchy(bool parentActive);
    void SendActivated();
    void SendDeactivated();

    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    int m_Layer = 0;
    std::string m_Tag = "Untagged";
    int m_SceneHandle = 0;
    bool m_Detached = false;  // a root outside every scene: never active in the hierarchy
};

/// Every active component of the type in the loaded scenes, scene by scene
/// in load order, each scene's roots in order, depth first.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace Engine

#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace Engine {

template <typename F>
bool GameObject::VisitHierarchy(bool includeInactive, F&& visitor) const {
    if (!includeInactive && !m_ActiveInHierarchy) return true;
    if (!visitor(*this)) return false;
    for (int i = 0; i < m_Transform->childCount(); ++i)
        if (!m_Transform->GetChild(i)->gameObject()->VisitHierarchy(includeInactive, visitor)) return false;
    return true;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : SceneManager::AllRootObjects()) {
        root->VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
            return true;
        });
    }
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject ? m_GameObject->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace Engine
