/*
 * Works in two directions that share SetState and its overrides. A trigger, on activation, on
 * deactivation or from outside, applies them to the other object; a matching new state of the
 * other object applies them to the own object. Initialize resolves the other object once, stores
 * it and, when comparing is on, subscribes to its context. Later triggers use the stored reference
 * without another search. The subscription lasts until the first match with m_TriggerOnce set, or
 * else until CleanUp.
 */
#include "game/stadium/sandbox/behaviours/OtherWorldObjectStateBehaviour.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "game/stadium/sandbox/worldobjects/eWorldObjectTag.h"

namespace KOVA::WorldObjects {

void OtherWorldObjectStateBehaviour::DescribeFields(Engine::FieldTable<OtherWorldObjectStateBehaviour>& fields) {
    fields.Field("m_OtherWorldObjectTag", &OtherWorldObjectStateBehaviour::m_OtherWorldObjectTag);
    fields.Field("m_OtherWorldObject", &OtherWorldObjectStateBehaviour::m_OtherWorldObject);
    fields.Field("m_CompareStateAndTriggerSelf", &OtherWorldObjectStateBehaviour::m_CompareStateAndTriggerSelf);
    fields.Field("m_StateToCompareID", &OtherWorldObjectStateBehaviour::m_StateToCompareID);
    fields.Field("m_TriggerOnce", &OtherWorldObjectStateBehaviour::m_TriggerOnce);
    fields.Field("m_NextStateOverrride", &OtherWorldObjectStateBehaviour::m_NextStateOverrride);
    fields.Field("m_NextStateIDOverride", &OtherWorldObjectStateBehaviour::m_NextStateIDOverride);
    fields.Field("m_TriggerOnActivate", &OtherWorldObjectStateBehaviour::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDeactivate", &OtherWorldObjectStateBehaviour::m_TriggerOnDeactivate);
}

// A direct reference wins over the tag, and NO_TAG ends the search without a message. Null
// therefore covers no tag, an unknown tag, a missing service and a tag for which the service
// returns no object.
WorldObject* OtherWorldObjectStateBehaviour::FindOtherWorldObject(bool logUnknownTag) const {
    if (WorldObject* other = m_OtherWorldObject.get()) return other;
    if (m_OtherWorldObjectTag == NO_TAG) return nullptr;
    const eWorldObjectTag* tag = nullptr;
    if (!eWorldObjectTag::TryCast(m_OtherWorldObjectTag, tag)) {
        // Reported by name when the object is set up; never thrown mid-game.
        if (logUnknownTag)
            Tamsel::Debugging::Detamsel::LogErrorFormat(
                WorldObjectValidator::LOG_TAG, this,
                "[OtherWorldObjectStateBehaviour] {0}: the tag \"{1}\" names no tag; no other object is coupled.",
                gameObject()->name(), m_OtherWorldObjectTag);
        return nullptr;
    }
    const WorldObjectService* service = Services::Locator::Get<WorldObjectService>();
    return service != nullptr ? service->GetWorldObjectWithTag(*tag) : nullptr;
}

void OtherWorldObjectStateBehaviour::AuthoringProblems(std::vector<std::string>& problems) const {
    const eWorldObjectTag* tag = nullptr;
    // A bad tag matters only without a direct reference, since FindOtherWorldObject does not read
    // the tag when it has one.
    if (m_OtherWorldObject.get() == nullptr && m_OtherWorldObjectTag != NO_TAG &&
        !eWorldObjectTag::TryCast(m_OtherWorldObjectTag, tag))
        problems.push_back(Tamsel::Format("the other-object tag \"{0}\" of {1} names no tag.", m_OtherWorldObjectTag,
                                          gameObject()->name()));
    // SetState prefers the state reference to the id, so an id is checked only if it would be
    // used.
    if (m_NextStateIDOverride.empty() || m_NextStateOverrride.get() != nullptr) return;
    // The own object when it follows the other one; else the other object (when it can be found yet).
    const WorldObjectContext* context = nullptr;
    // The id has to exist on the object that SetState will change, which depends on the direction.
    // If that object or its context cannot be found, the id goes unchecked and no problem is
    // reported.
    if (m_CompareStateAndTriggerSelf) {
        if (const auto* own = gameObject()->GetComponentInParent<WorldObject>()) context = own->Context();
    } else if (const WorldObject* other = FindOtherWorldObject(false)) {
        // The search above passes false because an unknown tag was already added to the problems
        // and need not be logged too.
        context = other->Context();
    }
    if (context != nullptr && context->GetState(m_NextStateIDOverride) == nullptr)
        problems.push_back(Tamsel::Format("the state id override \"{0}\" of {1} names no state of {2}.",
                                          m_NextStateIDOverride, gameObject()->name(), context->gameObject()->name()));
}

void OtherWorldObjectStateBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    // The result is written back into the field. An object that gets the tag afterwards is not
    // picked up by a trigger, which reads only this field.
    if (m_OtherWorldObject.get() == nullptr) m_OtherWorldObject = FindOtherWorldObject(true);
    if (WorldObject* other = m_OtherWorldObject.get())
        if (WorldObjectContext* otherContext = other->Context();
            otherContext != nullptr && m_CompareStateAndTriggerSelf) {
            // The other object must have its context by now; otherwise no watch is set up.
            otherContext->AddOnNewStateBegin({this, &OtherWorldObjectStateBehaviour::OnNewStateBegin});
            // Remembers the very context that was subscribed to, so that Unsubscribe does not
            // depend on what the other object returns later.
            m_SubscribedContext = otherContext;
        }
}

void OtherWorldObjectStateBehaviour::ActivateBehavior() {
    // On by default, while the deactivation counterpart is off, so an instance with default
    // settings triggers once per activation.
    if (m_TriggerOnActivate) TriggerBehavior();
}

void OtherWorldObjectStateBehaviour::DeactivateBehavior() {
    if (m_TriggerOnDeactivate) TriggerBehavior();
}

void OtherWorldObjectStateBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    SetState(m_OtherWorldObject.get());
}

void OtherWorldObjectStateBehaviour::OnNewStateBegin(WorldObjectContext* context) {
    const auto* state = context != nullptr ? context->CurrentWorldObjectState() : nullptr;
    // The ids must match exactly. With "Open" to compare, a change to "Closed" returns here, and a
    // change to "Open" goes on to set the own object's state.
    if (state == nullptr || state->MachineStateID() != m_StateToCompareID) return;
    SetState(CurrentWorldObject());
    // Runs inside the other context's notification, so the handler is removed while that event is
    // still being raised.
    if (m_TriggerOnce) Unsubscribe();
}

void OtherWorldObjectStateBehaviour::SetState(WorldObject* worldObject) {
    if (worldObject == nullptr) return;
    WorldObjectContext* context = worldObject->Context();
    // The order sets the precedence: state reference, then id, then ending the current state. With
    // both a reference and an id set, the id is ignored. With a reference but no context nothing
    // happens; it does not fall back to ending the state.
    if (WorldObjectState* override = m_NextStateOverrride.get()) {
        if (context != nullptr) context->SetInitialState(override, false);
    } else if (m_NextStateIDOverride.empty()) {
        // Goes through the object itself, so this case needs no context.
        worldObject->ForceEndCurrentState();
    } else if (context != nullptr) {
        // An id that names no state is logged and skipped by the context.
        context->SetState(m_NextStateIDOverride);
    }
}

// Can be called repeatedly: after the first call the reference is empty, so CleanUp following a
// one-time match removes nothing twice.
void OtherWorldObjectStateBehaviour::Unsubscribe() {
    if (WorldObjectContext* context = m_SubscribedContext.get())
        context->RemoveOnNewStateBegin({this, &OtherWorldObjectStateBehaviour::OnNewStateBegin});
    m_SubscribedContext.reset();
}

void OtherWorldObjectStateBehaviour::CleanUp() {
    // Unsubscribes before the base class cleans up, the reverse of the order in Initialize.
    Unsubscribe();
    WorldObjectBehavior::CleanUp();
}

}  // namespace KOVA::WorldObjects
