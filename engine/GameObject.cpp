/*
 * Builds scene objects, passes activity down their tree and takes them apart again. Each creation
 * path hands ownership to a scene, a parent transform or the caller, and those that attach the
 * object return a plain pointer that is valid only while the owner keeps it. Activity is worked
 * out from the parent's state and the object's own flag, and a change is sent to the components
 * before the children. Hooks may change the tree or the component list while it is being walked,
 * so the loops that call them use indices and read the sizes again.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/SceneData.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    // The transform goes in first and keeps slot 0; the destructor and DestroyNow rely on this to
    // handle it last.
    auto transform = std::make_unique<Transform>();
    transform->m_GameObject = this;
    transform->setName(this->name());
    m_Transform = transform.get();
    m_Components.push_back(std::move(transform));
}

// Sends no destroying hooks itself; DestroyNow does that before the memory is let go.
GameObject::~GameObject() {
    // Children first, then the components (the transform last).
    if (m_Transform) m_Transform->m_Children.clear();
    while (m_Components.size() > 1) m_Components.pop_back();
    m_Components.clear();
}

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), Scene(Internal::ActiveSceneData().handle));
}

GameObject* GameObject::Create(std::string name, Scene scene) {
    Internal::SceneData* data = Internal::FindScene(scene.handle());
    if (data == nullptr) data = &Internal::ActiveSceneData();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    Internal::AdoptRoot(*data, std::move(object));
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent == nullptr || parent->gameObject() == nullptr || parent->gameObject()->IsDestroyed())
        return Create(std::move(name));
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    parent->AdoptChild(std::move(object));
    // A new object starts out active in the hierarchy, so the parent's real state has to be
    // applied once it is attached.
    raw->UpdateActiveInHierarchy(parent->gameObject()->activeInHierarchy());
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->m_Detached = true;
    // Set directly, so no deactivation hook runs. SetActive later treats a detached root as if it
    // had an inactive parent, which keeps the tree off.
    object->m_ActiveInHierarchy = false;
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    for (GameObject* root : SceneManager::AllRootObjects()) {
        root->VisitHierarchy(false, [&](const GameObject& go) {
            if (go.name() == name) found = const_cast<GameObject*>(&go);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : SceneManager::AllRootObjects())
        root->VisitHierarchy(false, [&](const GameObject& go) {
            if (go.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&go));
            return true;
        });
    return out;
}

void GameObject::setName(std::string name) {
    Object::setName(std::move(name));
    for (auto& c : m_Components) c->setName(this->name());
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    m_Layer = layer;
}

GameObject* GameObject::ParentObject() const {
    return m_Transform && m_Transform->parent() ? m_Transform->parent()->gameObject() : nullptr;
}

Scene GameObject::scene() const {
    // Only the root's handle is read; a child's own m_SceneHandle plays no part.
    const GameObject* root = this;
    while (root->ParentObject() != nullptr) root = root->ParentObject();
    return Scene(root->m_SceneHandle);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (IsDestroyed()) {
        Debug::LogError("Cannot add a component to a destroyed game object.");
        return nullptr;
    }
    component->m_GameObject = this;
    component->setName(name());
    Component* raw = component.get();
    m_Components.push_back(std::move(component));
    // Runs after the back pointer, name and list entry are set, so the waking component can
    // already reach its object and siblings. On an inactive object nothing wakes here.
    if (m_ActiveInHierarchy) raw->EngineAwake();
    return raw;
}

void GameObject::DestroyComponent(Component* component) {
    auto it =
        std::find_if(m_Components.begin(), m_Components.end(), [&](const auto& c) { return c.get() == component; });
    if (it == m_Components.end()) return;
    // The component stays in the list, not yet marked destroyed, while its hooks run. The erase
    // below frees it, so the caller's pointer is dead afterwards.
    component->EngineDestroying();
    component->MarkDestroyed();
    // The destroying hooks may have changed the list: find it again.
    it = std::find_if(m_Components.begin(), m_Components.end(), [&](const auto& c) { return c.get() == component; });
    if (it != m_Components.end()) m_Components.erase(it);
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active || IsDestroyed()) return;
    m_ActiveSelf = active;
    GameObject* parent = ParentObject();
    UpdateActiveInHierarchy(parent != nullptr ? parent->activeInHierarchy() : !m_Detached);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_ActiveSelf;
    // An unchanged result ends the walk, since the children depend on this object only through
    // this value. Example: a child switched off by its own flag stays off when its parent is
    // switched on, and its subtree is not visited.
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    if (now)
        SendActivated();
    else
        SendDeactivated();
    // Passes the member rather than `now`, because a hook may have switched this object again in
    // the meantime.
    for (int i = 0; i < m_Transform->childCount(); ++i)
        m_Transform->GetChild(i)->gameObject()->UpdateActiveInHierarchy(m_ActiveInHierarchy);
}

void GameObject::SendActivated() {
    // A hook may add a component and make the vector reallocate, which would break a range-based
    // loop.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        if (!m_ActiveInHierarchy) return;  // a hook switched the object off again
        Component* c = m_Components[i].get();
        if (!c->IsDestroyed()) c->EngineActivated();
    }
}

void GameObject::SendDeactivated() {
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->IsDestroyed()) c->EngineDeactivated();
    }
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) return;
    // Switch the whole tree off first, so OnDisable runs before OnDestroy.
    if (m_ActiveInHierarchy) {
        // The own flag is cleared too, so a parent's state can't switch the object back on during
        // the teardown.
        m_ActiveSelf = false;
        UpdateActiveInHierarchy(false);
    }
    // Destroy the children, last first, then this object's components.
    while (m_Transform->childCount() > 0) {
        // The child's DestroyNow takes it out of this transform, which is what makes the loop end.
        GameObject* child = m_Transform->GetChild(m_Transform->childCount() - 1)->gameObject();
        child->DestroyNow();
    }
    for (std::size_t i = m_Components.size(); i-- > 0;) {
        // A hook may have removed several components, leaving the index past the end.
        if (i >= m_Components.size()) continue;
        Component* c = m_Components[i].get();
        if (!c->IsDestroyed()) c->EngineDestroying();
    }
    // Marked only after all the hooks have run, because GetComponent skips destroyed components
    // and the hooks may still look for their siblings.
    for (auto& c : m_Components) c->MarkDestroyed();
    MarkDestroyed();
    // Let go of the memory through the owner (the parent or the scene).
    std::unique_ptr<GameObject> self;
    if (Transform* parent = m_Transform->parent()) {
        self = parent->TakeChild(this);
    } else if (auto* data = Internal::FindScene(m_SceneHandle)) {
        self = Internal::ReleaseRoot(*data, this);
    }
    // `self` (when found) frees this object on leaving scope.
}

void GameObject::MarkPersistent() {
    // A child is left alone without a message, since it lives and dies with its parent.
    if (m_Transform->parent() != nullptr) return;
    SceneManager::MoveGameObjectToScene(this, SceneManager::PersistentScene());
}

}  // namespace Engine
