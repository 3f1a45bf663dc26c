// The base of the behaviours that answer touches on their world object: a
// touch that begins or a tap may trigger another behaviour, and a tap may end
// the object's current state.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class WorldObjectTouchableBehavior : public WorldObjectBehavior {
public:
    virtual void OnTouchBegan();
    virtual void OnTouchMoved() {}
    virtual void OnTouchEnded() {}
    virtual void OnTouchTapped();
    virtual void OnNavigationTouched() {}

    void SetForceEndOfStateOnTap(bool value) { m_ForceEndOfStateOnTap = value; }
    void SetBehaviourToTriggerOnTouchBegan(WorldObjectBehavior* behaviour) {
        m_BehaviourToTriggerOnTouchBegan = behaviour;
    }
    void SetBehaviourToTriggerOnTap(WorldObjectBehavior* behaviour) { m_BehaviourToTriggerOnTap = behaviour; }

    static void DescribeFields(Engine::FieldTable<WorldObjectTouchableBehavior>& fields);

private:
    bool m_ForceEndOfStateOnTap = false;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTriggerOnTouchBegan;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTriggerOnTap;
};

}  // namespace KOVA::WorldObjects
