// The base of everything attached to a game object. A component belongs to
// exactly one object, which owns it; its name is the object's name.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    void DestroyNow() override;

    // Life-cycle entry points the engine calls on every component; behaviours
    // turn them into their hooks.
    virtual void EngineAwake() {}
    virtual void EngineActivated() {}    // object became active in hierarchy
    virtual void EngineDeactivated() {}  // object stopped being active in hierarchy
    virtual void EngineDestroying() {}   // about to be destroyed (after deactivation)

private:
    friend class GameObject;
    GameObject* m_GameObject = nullptr;
};

/// Makes a component of type T to be added to an object. A behaviour made
/// here knows which per-frame hooks its type has, so the frame calls only
/// those; one made any other way has each of them called.
template <typename T, typename... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) component->template NoteOwnType<T>();
    return component;
}

}  // namespace Engine
