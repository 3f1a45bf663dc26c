// Couples the states of two world objects: its trigger sets the other
// object's state (an override state, a state id, or else the end of its
// current state), and, when asked, it watches the other object's new states
// and sets its own object's state once the other reaches a given one. The
// other object is set in the scene or found by its tag.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace KOVA::WorldObjects {

class OtherWorldObjectStateBehaviour : public WorldObjectBehavior {
public:
    static constexpr std::string_view NO_TAG = "NONE";

    void SetOtherWorldObjectTag(std::string tag) { m_OtherWorldObjectTag = std::move(tag); }
    void SetOtherWorldObject(WorldObject* worldObject) { m_OtherWorldObject = worldObject; }
    WorldObject* OtherWorldObject() const { return m_OtherWorldObject.get(); }
    void SetCompareStateAndTriggerSelf(bool value, std::string stateToCompareID) {
        m_CompareStateAndTriggerSelf = value;
        m_StateToCompareID = std::move(stateToCompareID);
    }
    void SetTriggerOnce(bool value) { m_TriggerOnce = value; }
    void SetNextStateOverride(WorldObjectState* state) { m_NextStateOverrride = state; }
    void SetNextStateIDOverride(std::string id) { m_NextStateIDOverride = std::move(id); }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { m_TriggerOnDeactivate = value; }

    void Initialize(WorldObjectContext* context) override;
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    void CleanUp() override;
    /// The tag names a tag value; the id override names a state of the object it applies to.
    void AuthoringProblems(std::vector<std::string>& problems) const override;

    /// Sets the object's state by the overrides; nothing without an object.
    void SetState(WorldObject* worldObject);
    /// The other object's new state: the own object follows when it is the compared one.
    void OnNewStateBegin(WorldObjectContext* context);

    static void DescribeFields(Engine::FieldTable<OtherWorldObjectStateBehaviour>& fields);

private:
    /// The other object: the scene's, else the first with the tag (null for an unknown tag).
    WorldObject* FindOtherWorldObject(bool logUnknownTag) const;
    void Unsubscribe();

    std::string m_OtherWorldObjectTag{NO_TAG};
    Engine::Ref<WorldObject> m_OtherWorldObject;
    bool m_CompareStateAndTriggerSelf = false;
    std::string m_StateToCompareID;
    bool m_TriggerOnce = true;
    Engine::Ref<WorldObjectState> m_NextStateOverrride;
    std::string m_NextStateIDOverride;
    bool m_TriggerOnActivate = true;
    bool m_TriggerOnDeactivate = false;
    Engine::Ref<WorldObjectContext> m_SubscribedContext;
};

}  // namespace KOVA::WorldObjects
