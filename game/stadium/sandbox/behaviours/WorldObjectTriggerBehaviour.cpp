/*
 * Callbacks from zones, collisions, visibility, activation and truck changes each apply their own
 * flags and filters, then meet in TriggerBehavior(). That method fires the listed behaviours,
 * decides whether the trigger stays armed, and last of all may end or switch the state. Nothing
 * fires before Initialize() or after CleanUp(). A static set of ids, shared by all instances,
 * remembers which per-session triggers have fired.
 */
#include "game/stadium/sandbox/behaviours/WorldObjectTriggerBehaviour.h"

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace KOVA::WorldObjects {

void WorldObjectTriggerBehaviour::DescribeFields(Engine::FieldTable<WorldObjectTriggerBehaviour>& fields) {
    fields.Field("m_BehaviorsToTrigger", &WorldObjectTriggerBehaviour::m_BehaviorsToTrigger);
    fields.Field("m_TriggerOnCollision", &WorldObjectTriggerBehaviour::m_TriggerOnCollision);
    fields.Field("m_CastReceiver", &WorldObjectTriggerBehaviour::m_CastReceiver);
    fields.Field("m_TriggerOnZoneEnter", &WorldObjectTriggerBehaviour::m_TriggerOnZoneEnter);
    fields.Field("m_TriggerOnZoneExit", &WorldObjectTriggerBehaviour::m_TriggerOnZoneExit);
    fields.Field("m_TriggerOnZoneUpdate", &WorldObjectTriggerBehaviour::m_TriggerOnZoneUpdate);
    fields.Field("m_TriggerOnActivate", &WorldObjectTriggerBehaviour::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDeactivate", &WorldObjectTriggerBehaviour::m_TriggerOnDeactivate);
    fields.Field("m_TriggerOnCameraVisible", &WorldObjectTriggerBehaviour::m_TriggerOnCameraVisible);
    fields.Field("m_TriggerOnCameraHidden", &WorldObjectTriggerBehaviour::m_TriggerOnCameraHidden);
    fields.Field("m_TriggerOnCharacterChanged", &WorldObjectTriggerBehaviour::m_TriggerOnCharacterChanged);
    fields.Field("m_TriggerOnlyForCurrentCharacter", &WorldObjectTriggerBehaviour::m_TriggerOnlyForCurrentCharacter);
    fields.Field("m_TriggerOnHighEndOnly", &WorldObjectTriggerBehaviour::m_TriggerOnHighEndOnly);
    fields.Field("m_TriggerOnce", &WorldObjectTriggerBehaviour::m_TriggerOnce);
    fields.Field("m_TriggerOncePerSession", &WorldObjectTriggerBehaviour::m_TriggerOncePerSession);
    fields.Field("m_PerSessionTriggerId", &WorldObjectTriggerBehaviour::m_PerSessionTriggerId);
    fields.Field("m_PerSessionFallback", &WorldObjectTriggerBehaviour::m_PerSessionFallback);
    fields.Field("m_ProcessBehaviourOnTrigger", &WorldObjectTriggerBehaviour::m_ProcessBehaviourOnTrigger);
    fields.Field("m_EndStateOnTrigger", &WorldObjectTriggerBehaviour::m_EndStateOnTrigger);
    fields.Field("m_NextStateOverride", &WorldObjectTriggerBehaviour::m_NextStateOverride);
}

// Being local to the function, the set is built on first use. std::less<> lets the lookup take a
// string_view without building a string.
std::set<std::string, std::less<>>& WorldObjectTriggerBehaviour::PerSessionTriggers() {
    // The app run's record: kept across scene loads, gone with the process
    // (the engine's reset stands for a new process).
    static std::set<std::string, std::less<>> s_PerSessionTriggers;
    Engine::Application::AddResetHook("KOVA.WorldObjects.WorldObjectTriggerBehaviour",
                                      [] { s_PerSessionTriggers.clear(); });
    return s_PerSessionTriggers;
}

bool WorldObjectTriggerBehaviour::DidTriggerThisSession(std::string_view id) {
    const auto& triggers = PerSessionTriggers();
    return triggers.find(id) != triggers.end();
}

// Adding an id twice changes nothing. Triggers that use the same id share one record.
void WorldObjectTriggerBehaviour::RegisterPerSessionTrigger(std::string_view id) { PerSessionTriggers().emplace(id); }

// Collisions, zone calls and activation ask this. Visibility, deactivation and a change of truck
// fire whatever the tier.
bool WorldObjectTriggerBehaviour::CanTriggerForCurrentTier() const {
    return !m_TriggerOnHighEndOnly || Culling::LODHelper::IsHighEndPhysicsOn();
}

void WorldObjectTriggerBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    // The session record alone decides this, so initialising again re-arms a trigger that was
    // spent through m_TriggerOnce. One whose id is already recorded starts disarmed, and its
    // triggers go to the fallback.
    m_IsBehaviourActive = !(m_TriggerOncePerSession && DidTriggerThisSession(m_PerSessionTriggerId));
    _isInitialized = true;
}

void WorldObjectTriggerBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    // From here TriggerBehavior() returns at once, so a callback that comes late does nothing.
    _isInitialized = false;
    UnsubscribeFromCharacterChanges();
    SetZoneTriggeringCharacter(nullptr);
}

// A batch fires at most one trigger. With a receiver set, the first entry that matches it supplies
// the truck: if entries two and three match, two is taken. If none match, the truck stays null and
// nothing fires. Without a receiver the first entry of the batch is used.
void WorldObjectTriggerBehaviour::OnCollisionReceived(const CollisionDatas& collisionDatas) {
    const Characters::Character* character = nullptr;
    if (const WorldObjectCastReceiver* receiver = m_CastReceiver.get()) {
        for (const sWorldObjectCollisionData& data : collisionDatas)
            if (data.CastReceiver == receiver) {
                character = data.Character;
                break;
            }
    } else if (!collisionDatas.empty()) {
        character = collisionDatas.front().Character;
    }
    if (m_TriggerOnCollision && character != nullptr &&
        (!m_TriggerOnlyForCurrentCharacter || character->IsCurrentCharacter()) && CanTriggerForCurrentTier())
        TriggerBehavior();
}

void WorldObjectTriggerBehaviour::OnZoneCall(Caster* caster, bool flag) {
    // A null caster counts only when the trigger is open to any truck, and then it fires with no
    // truck to hand on.
    const bool counts = !m_TriggerOnlyForCurrentCharacter || (caster != nullptr && caster->CanTrigger());
    // Set just for this call, so that DoTrigger() can pass the truck on. Clearing it afterwards
    // keeps a later collision or visibility trigger from handing out a truck from an old zone
    // call.
    SetZoneTriggeringCharacter(caster != nullptr ? caster->GetCharacter() : nullptr);
    if (flag && counts && CanTriggerForCurrentTier()) TriggerBehavior();
    SetZoneTriggeringCharacter(nullptr);
}

void WorldObjectTriggerBehaviour::OnWithinZone(Caster* caster) { OnZoneCall(caster, m_TriggerOnZoneEnter); }
void WorldObjectTriggerBehaviour::OnZoneUpdate(Caster* caster) { OnZoneCall(caster, m_TriggerOnZoneUpdate); }
void WorldObjectTriggerBehaviour::OnOutsideZone(Caster* caster) { OnZoneCall(caster, m_TriggerOnZoneExit); }
// A cancelled zone counts as an exit and shares its flag.
void WorldObjectTriggerBehaviour::OnZoneCancelled(Caster* caster) { OnZoneCall(caster, m_TriggerOnZoneExit); }

void WorldObjectTriggerBehaviour::OnVisible() {
    if (m_TriggerOnCameraVisible) TriggerBehavior();
}

void WorldObjectTriggerBehaviour::OnHidden() {
    if (m_TriggerOnCameraHidden) TriggerBehavior();
}

void WorldObjectTriggerBehaviour::ActivateBehavior() {
    // Subscribing comes before the activation trigger, because that trigger may end the state and
    // run DeactivateBehavior(). A subscription made afterwards would outlast it.
    if (CurrentWorldObject() != nullptr && m_TriggerOnCharacterChanged)
        if (auto* service = Services::Locator::Get<Characters::CharacterService>())
            service->AddOnCurrentCharacterChanged({this, &WorldObjectTriggerBehaviour::OnCurrentCharacterChanged});
    if (m_TriggerOnActivate && CanTriggerForCurrentTier()) TriggerBehavior();
}

void WorldObjectTriggerBehaviour::DeactivateBehavior() {
    if (m_TriggerOnDeactivate) TriggerBehavior();
    UnsubscribeFromCharacterChanges();
}

// No record is kept of whether the subscription was made, and both deactivation and clean-up call
// this. Removing a listener that isn't there therefore has to stay harmless in the service.
void WorldObjectTriggerBehaviour::UnsubscribeFromCharacterChanges() {
    if (auto* service = Services::Locator::Get<Characters::CharacterService>())
        service->RemoveOnCurrentCharacterChanged({this, &WorldObjectTriggerBehaviour::OnCurrentCharacterChanged});
}

void WorldObjectTriggerBehaviour::OnCurrentCharacterChanged(Characters::Character* /*currentCharacter*/) {
    // Tested again because the setter can turn the flag off after ActivateBehavior() has
    // subscribed.
    if (m_TriggerOnCharacterChanged) TriggerBehavior();
}

void WorldObjectTriggerBehaviour::TriggerBehavior() {
    if (!_isInitialized) return;
    if (m_IsBehaviourActive) {
        if (m_ProcessBehaviourOnTrigger) ProcessBehaviour();
        WorldObjectBehavior::TriggerBehavior();
        DoTrigger();
        // Either once flag disarms the trigger; it stays armed only with both off. The flag and
        // the record are settled before the state ends, since that may run DeactivateBehavior()
        // and trigger again, which must find a one-shot already spent.
        m_IsBehaviourActive = !m_TriggerOnce && !m_TriggerOncePerSession;
        if (m_TriggerOncePerSession) RegisterPerSessionTrigger(m_PerSessionTriggerId);
        TryTriggerStateEnd();
        return;
    }
    // A trigger spent through m_TriggerOnce alone stops here silently. The fallback goes through
    // its own TriggerBehavior(), so its own initialisation and once rules decide whether it fires.
    if (WorldObjectTriggerBehaviour* fallback = m_PerSessionFallback.get();
        fallback != nullptr && m_TriggerOncePerSession && DidTriggerThisSession(m_PerSessionTriggerId))
        fallback->TriggerBehavior();
}

void WorldObjectTriggerBehaviour::DoTrigger() {
    // Read once before the loop: a fired behaviour may lead to CleanUp(), which clears it, and the
    // rest of the list should still get the same truck.
    Characters::Character* character = ZoneTriggeringCharacter();
    // Walk by index: a fired behaviour may end the state, never this list.
    for (std::size_t i = 0; i < m_BehaviorsToTrigger.size(); ++i) {
        WorldObjectBehavior* behaviour = m_BehaviorsToTrigger[i].get();
        if (behaviour == nullptr) continue;
        behaviour->SetZoneTriggeringCharacter(character);
        behaviour->TriggerBehavior();
        // Cleared after each behaviour so that none keeps the truck beyond its own trigger.
        behaviour->SetZoneTriggeringCharacter(nullptr);
    }
}

void WorldObjectTriggerBehaviour::TryTriggerStateEnd() {
    WorldObject* worldObject = CurrentWorldObject();
    if (worldObject == nullptr || !m_EndStateOnTrigger) return;
    // The override state takes the place of the forced end. If there is an override but no
    // context, the state is left as it is.
    if (WorldObjectState* next = m_NextStateOverride.get()) {
        if (WorldObjectContext* context = Context()) context->SetState(next);
    } else {
        worldObject->ForceEndCurrentState();
    }
}

}  // namespace KOVA::WorldObjects
