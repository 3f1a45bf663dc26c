// The base of everything the engine owns (game objects, components, assets),
// and the weak handle the rest of the code refers to them by. An object has a
// name and an instance id; once it is destroyed every Ref to it reads null,
// which is how the engine's "a destroyed object equals null" is kept. In a
// debug build, reaching through a Ref to a destroyed object (-> or *) logs
// the object's type and name and aborts.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/HideFlags.h"

namespace Engine {

class Object;

/// Shared by an object and every handle to it; cleared when the object dies.
struct ObjectAnchor {
    Object* object = nullptr;
#ifndef NDEBUG
    // What the object was, kept when it dies while handles to it remain, so
    // that a handle reached through afterwards can say so. Debug builds only
    // (every file of a build is compiled alike, so the layout is one).
    const std::type_info* destroyedType = nullptr;  // null: freed without being destroyed
    std::string destroyedName;
#endif
};

#ifndef NDEBUG
namespace Internal {
/// Logs that a handle of type `handleType` was reached through after its
/// object was destroyed, with the object's type and name, and aborts.
[[noreturn]] void AbortOnDestroyedObject(const ObjectAnchor& anchor, const std::type_info& handleType);
}  // namespace Internal
#endif

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    int GetInstanceID() const { return m_InstanceId; }
    /// Editor visibility and saving flags; None unless set.
    HideFlags hideFlags() const { return m_HideFlags; }
    void setHideFlags(HideFlags flags) { m_HideFlags = flags; }

    /// True once the object has been destroyed (its handles read null).
    bool IsDestroyed() const { return m_Anchor->object == nullptr; }
    /// True for an object that holds other assets and unloads with them (an
    /// asset pack): Resources::UnloadAsset refuses it.
    virtual bool HoldsAssets() const { return false; }
    const std::shared_ptr<ObjectAnchor>& Anchor() const { return m_Anchor; }

    /// Destroys the object at the end of the frame (after `delaySeconds` of
    /// scaled time when given). Null and already destroyed objects are ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Destroys the object at once.
    static void DestroyImmediate(Object* object);
    /// Keeps a root game object (or the object of a component) across single
    /// scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    /// Runs the type's own destruction (life-cycle calls, detaching, freeing).
    /// The default only marks the object dead; the owner frees it.
    virtual void DestroyNow();
    /// Marks the object dead: every handle reads null from here on.
    void MarkDestroyed();

    friend class ObjectDestroyQueue;

private:
    std::string m_Name;
    int m_InstanceId;
    std::shared_ptr<ObjectAnchor> m_Anchor;
    HideFlags m_HideFlags = HideFlags::None;
};

/// A weak handle to an engine object: reads null once the object is
/// destroyed. Hold these, never raw pointers, across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like assigning null
    Ref(T* object)          // NOLINT: implicit on purpose
        : m_Anchor(object ? object->Anchor() : nullptr), m_Pointer(object) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT
            : Ref(static_cast<T*>(other.get())) {}

        T* get() const { return (m_Anchor && m_Anchor->object) ? m_Pointer : nullptr; }
        T* operator->() const { return Reached(); }
        T& operator*() const { return *Reached(); }
        explicit operator bool() const { return get() != nullptr; }

        void reset() {
            m_Anchor.reset();
            m_Pointer = nullptr;
        }

        friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
        friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
        friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    private:
        // The object for -> and *: in a debug build, a handle whose object was
        // destroyed stops the program here rather than handing out null.
        T* Reached() const {
#ifndef NDEBUG
            if (m_Anchor && m_Anchor->object == nullptr) Internal::AbortOnDestroyedObject(*m_Anchor, typeid(T));
#endif
            return get();
        }

        std::shared_ptr<ObjectAnchor> m_Anchor;
        T* m_Pointer = nullptr;
};

/// True when the pointer is set and its object not destroyed.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

}  // namespace Engine
