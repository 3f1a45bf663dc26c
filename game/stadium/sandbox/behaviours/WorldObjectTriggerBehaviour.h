// The wiring of a world object: it turns what the object senses (a collision
// batch, a zone entry, update or exit, its state's begin or end, becoming
// visible or hidden, a change of the current truck) into one trigger that
// fires its listed behaviours in order and may end or switch the state.
// By default it fires once in its object's life, for the current truck only;
// a per-run trigger fires once in the app run, keyed by its id, and hands
// every later trigger of the run to its fallback.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace KOVA::WorldObjects {

class WorldObjectTriggerBehaviour : public WorldObjectBehavior {
public:
    /// The id has fired in this app run.
    static bool DidTriggerThisSession(std::string_view id);
    static void RegisterPerSessionTrigger(std::string_view id);

    // Scene data (tests and tools set it).
    std::vector<Engine::Ref<WorldObjectBehavior>>& BehaviorsToTrigger() { return m_BehaviorsToTrigger; }
    void AddBehaviourToTrigger(WorldObjectBehavior* behaviour) { m_BehaviorsToTrigger.emplace_back(behaviour); }
    void SetTriggerOnCollision(bool value) { m_TriggerOnCollision = value; }
    void SetCastReceiver(WorldObjectCastReceiver* receiver) { m_CastReceiver = receiver; }
    void SetTriggerOnZoneEnter(bool value) { m_TriggerOnZoneEnter = value; }
    void SetTriggerOnZoneExit(bool value) { m_TriggerOnZoneExit = value; }
    void SetTriggerOnZoneUpdate(bool value) { m_TriggerOnZoneUpdate = value; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { m_TriggerOnDeactivate = value; }
    void SetTriggerOnCameraVisible(bool value) { m_TriggerOnCameraVisible = value; }
    void SetTriggerOnCameraHidden(bool value) { m_TriggerOnCameraHidden = value; }
    void SetTriggerOnCharacterChanged(bool value) { m_TriggerOnCharacterChanged = value; }
    void SetTriggerOnlyForCurrentCharacter(bool value) { m_TriggerOnlyForCurrentCharacter = value; }
    void SetTriggerOnHighEndOnly(bool value) { m_TriggerOnHighEndOnly = value; }
    void SetTriggerOnce(bool value) { m_TriggerOnce = value; }
    void SetTriggerOncePerSession(bool value, std::string id) {
        m_TriggerOncePerSession = value;
        m_PerSessionTriggerId = std::move(id);
    }
    void SetPerSessionFallback(WorldObjectTriggerBehaviour* fallback) { m_PerSessionFallback = fallback; }
    void SetProcessBehaviourOnTrigger(bool value) { m_ProcessBehaviourOnTrigger = value; }
    void SetEndStateOnTrigger(bool value) { m_EndStateOnTrigger = value; }
    void SetNextStateOverride(WorldObjectState* state) { m_NextStateOverride = state; }
    bool IsInitialized() const { return _isInitialized; }

    void OnWithinZone(Caster* caster) override;
    void OnZoneUpdate(Caster* caster) override;
    void OnOutsideZone(Caster* caster) override;
    void OnZoneCancelled(Caster* caster) override;
    void OnCollisionReceived(const CollisionDatas& collisionDatas) override;
    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void OnVisible() override;
    void OnHidden() override;
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    /// Fires the listed behaviours, handing each the zone-triggering truck.
    virtual void DoTrigger();
    /// Ends the state, or switches to the override state, when so set.
    void TryTriggerStateEnd();

    static void DescribeFields(Engine::FieldTable<WorldObjectTriggerBehaviour>& fields);

private:
    bool CanTriggerForCurrentTier() const;
    void OnZoneCall(Caster* caster, bool flag);
    void OnCurrentCharacterChanged(Characters::Character* currentCharacter);
    void UnsubscribeFromCharacterChanges();
    static std::set<std::string, std::less<>>& PerSessionTriggers();

    std::vector<Engine::Ref<WorldObjectBehavior>> m_BehaviorsToTrigger;
    bool m_TriggerOnCollision = true;
    Engine::Ref<WorldObjectCastReceiver> m_CastReceiver;
    bool m_TriggerOnZoneEnter = true;
    bool m_TriggerOnZoneExit = false;
    bool m_TriggerOnZoneUpdate = false;
    bool m_TriggerOnActivate = false;
    bool m_TriggerOnDeactivate = false;
    bool m_TriggerOnCameraVisible = false;
    bool m_TriggerOnCameraHidden = false;
    bool m_TriggerOnCharacterChanged = false;
    bool m_TriggerOnlyForCurrentCharacter = true;
    bool m_TriggerOnHighEndOnly = false;
    bool m_TriggerOnce = true;
    bool m_TriggerOncePerSession = false;
    std::string m_PerSessionTriggerId;
    Engine::Ref<WorldObjectTriggerBehaviour> m_PerSessionFallback;
    bool m_ProcessBehaviourOnTrigger = false;
    bool m_EndStateOnTrigger = false;
    Engine::Ref<WorldObjectState> m_NextStateOverride;
    bool _isInitialized = false;
};

}  // namespace KOVA::WorldObjects
