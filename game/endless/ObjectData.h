// One pooled prop of the endless runner: the key of the pool that made it
// and its scene object. The pools make these in advance and hand them out
// by key; the lane props use InteractableObjectData, which also knows the
// prop's pickup collider.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Tamsel::Racing {

class ObjectData {
public:
    virtual ~ObjectData() = default;

    /// Stores the scene object the pool made.
    virtual void Initialize(Engine::GameObject* spawnedObject);
    /// Makes the prop ready for another hand-out (nothing here).
    virtual void Reset() {}
    /// Lets go of what Initialize took (nothing here).
    virtual void CleanUp() {}
    /// Destroys the scene object and forgets it.
    virtual void DeleteObject();

    const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }
    Engine::GameObject* Object() const { return m_Object.get(); }

protected:
    std::string m_Key;                         // the key of the pool that made it
    Engine::Ref<Engine::GameObject> m_Object;  // the instance of the pool's template
};

}  // namespace Tamsel::Racing
