// The contract of a world object's controllers: they live across all its
// states, are stepped every frame after the context, and hear when the
// object becomes visible or hidden and when a new state begins.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace KOVA::WorldObjects {

class WorldObject;
class WorldObjectContext;

class WorldObjectBaseController : public Engine::Behaviour {
public:
    WorldObject* GetWorldObject() const { return m_WorldObject.get(); }
    bool IsInitialized() const { return m_WorldObject.get() != nullptr; }

    /// Stores the object and listens to its context's new states.
    virtual void Initialize(WorldObject* worldObject);
    virtual void CleanUp();
    virtual void UpdateController(float /*deltaTime*/) {}
    virtual void LateUpdateController(float /*deltaTime*/) {}
    virtual void OnObjectVisible() {}
    virtual void OnObjectHidden() {}
    virtual void OnNewStateBegin(WorldObjectContext* /*worldObjectContext*/) {}

    static void DescribeFields(Engine::FieldTable<WorldObjectBaseController>&) {}

private:
    Engine::Ref<WorldObject> m_WorldObject;
};

}  // namespace KOVA::WorldObjects
