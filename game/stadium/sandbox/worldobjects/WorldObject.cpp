/*
 * Takes a scene object through a single lifetime: it offers itself to the registered service, sets
 * its parts up in a fixed order, steps them with the frame time and tears them down. Start and
 * Update both lead to TryInitialize, which hands the object over; set-up and stepping then go
 * through Initialize and the two update methods. Two flags, initialised and cleaned up, decide
 * which of these calls still act. Questions and events about states go on to the context, and
 * those about visibility to the culling group, each with a plain fallback when that part is
 * absent.
 */
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectCullingGroup.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"

namespace KOVA::WorldObjects {

namespace {
// Looked up afresh at each use and null while no service is registered, so callers test the
// result.
WorldObjectService* RegisteredWorldObjectService() { return Services::Locator::Get<WorldObjectService>(); }
}  // namespace

void WorldObject::SetLineOfSightBoxCollider(Engine::BoxCollider* box) { m_LineOfSightBoxCollider = box; }

// Lists the authored members only. The run-time flags, m_AuthoredCharacterLikeShadow among them,
// are left out and start from their defaults.
void WorldObject::DescribeFields(Engine::FieldTable<WorldObject>& fields) {
    fields.Field("m_WorldObjectTags", &WorldObject::m_WorldObjectTags);
    fields.Field("m_LineOfSightBoxCollider", &WorldObject::m_LineOfSightBoxCollider);
    fields.Field("m_AssetVisual", &WorldObject::m_AssetVisual);
    fields.Field("m_TouchReceiver", &WorldObject::m_TouchReceiver);
    fields.Field("m_CullingGroup", &WorldObject::m_CullingGroup);
    fields.Field("m_Context", &WorldObject::m_Context);
    fields.Field("m_Controllers", &WorldObject::m_Controllers);
    fields.Field("m_ShadowRadius", &WorldObject::m_ShadowRadius);
    fields.Field("m_ShadowTransform", &WorldObject::m_ShadowTransform);
    fields.Field("m_CreateCharacterLikeShadow", &WorldObject::m_CreateCharacterLikeShadow);
}

void WorldObject::SetCullingGroup(WorldObjectCullingGroup* group) { m_CullingGroup = group; }

void WorldObject::SetTouchReceiver(WorldObjectTouchReceiver* receiver) { m_TouchReceiver = receiver; }

// The flag is stored even without a service; a true value set that early is picked up by the next
// TryInitialize.
void WorldObject::SetCreateCharacterLikeShadow(bool value) {
    m_CreateCharacterLikeShadow = value;
    if (WorldObjectService* service = RegisteredWorldObjectService()) service->UpdateCharacterLikeShadow(this);
}

// Runs on every Update, so it must stand being repeated: without a service nothing is registered
// and the next frame tries again.
void WorldObject::TryInitialize() {
    if (m_HasInitialized || m_HasCleanedUp) return;
    m_HasContext = m_Context.get() != nullptr;
    m_HasCullingGroup = m_CullingGroup.get() != nullptr;
    // The flag is cleared until the service has the object; the authored value comes back when it initialises it.
    if (m_CreateCharacterLikeShadow) m_AuthoredCharacterLikeShadow = true;
    // Later tries find the flag already false, which is why the authored value is only ever raised
    // above and never assigned from it. Authored true gives latch true and flag false on the first
    // try, and the same on the tenth.
    m_CreateCharacterLikeShadow = false;
    if (WorldObjectService* service = RegisteredWorldObjectService()) service->RegisterWorldObject(this);
}

void WorldObject::Initialize() {
    if (m_HasInitialized) return;
    // Set before any part is called, so a call that comes back here during set-up returns at once.
    m_HasInitialized = true;
    m_IsEnable = gameObject()->activeSelf();
    // Authored faults are reported here, by name; the object runs with them skipped.
    WorldObjectValidator::Validate(*this);
    WorldObjectContext* context = m_Context.get();
    // The receiver and the culling group get the context pointer before the context itself is
    // initialised, and get null when the object has none.
    if (WorldObjectTouchReceiver* receiver = m_TouchReceiver.get()) receiver->Initialize(context);
    if (WorldObjectCullingGroup* group = m_CullingGroup.get()) {
        m_HasCullingGroup = true;
        group->Initialize(context);
    }
    // Controllers come before the context starts because their Initialize subscribes to its
    // new-state event; started first, the context could begin a state they never hear of.
    for (const auto& controller : m_Controllers)
        if (controller) controller->Initialize(this);
    // An object authored with a character-like shadow joins the service's shadows now that the service has it.
    if (m_AuthoredCharacterLikeShadow) SetCreateCharacterLikeShadow(true);
    if (context != nullptr) {
        m_HasContext = true;
        Tamsel::Racing::ParameterDictionary parameters;
        parameters.emplace(std::string(WorldObjectContext::WORLD_OBJECT_PARENT_PARAM), this);
        // Without a group the key is left out altogether, and the context then keeps the group it
        // has.
        if (WorldObjectCullingGroup* group = m_CullingGroup.get())
            parameters.emplace(std::string(WorldObjectContext::CULLING_GROUP_PARAM), group);
        context->Initialize(parameters);
        // Comes last, when receiver, group, controllers and the context's own parameters are all
        // in place.
        context->StartContext();
    }
}

// Also reached from OnDestroy, so an explicit clean-up followed by destruction does the work once.
// The flags change before the parts are called, which stops a nested call and keeps TryInitialize
// from registering the object again.
void WorldObject::CleanUp() {
    if (m_HasCleanedUp) return;
    m_HasInitialized = false;
    m_HasCleanedUp = true;
    // The service lets go of the object first, while its parts are still set up.
    if (WorldObjectService* service = RegisteredWorldObjectService()) service->UnregisterWorldObject(this);
    if (WorldObjectContext* context = m_Context.get()) context->CleanUp();
    if (WorldObjectTouchReceiver* receiver = m_TouchReceiver.get()) receiver->CleanUp();
    if (WorldObjectCullingGroup* group = m_CullingGroup.get()) group->CleanUp();
    for (const auto& controller : m_Controllers)
        if (controller) controller->CleanUp();
}

// The context is stepped before the controllers, so they see the state this frame's step left
// behind. A context assigned after Initialize is not stepped, since m_HasContext is settled there.
void WorldObject::UpdateWorldObject(float deltaTime) {
    if (!m_IsEnable) return;
    if (m_HasContext)
        if (WorldObjectContext* context = m_Context.get()) context->UpdateContext(deltaTime);
    for (const auto& controller : m_Controllers)
        if (controller) controller->UpdateController(deltaTime);
}

void WorldObject::LateUpdateWorldObject(float deltaTime) {
    if (m_HasContext)
        if (WorldObjectContext* context = m_Context.get()) context->LateUpdateContext(deltaTime);
    for (const auto& controller : m_Controllers)
        if (controller) controller->LateUpdateController(deltaTime);
}

// Reads the node's own flag instead of assuming true here and false in OnDisable: if the node is
// disabled while its own flag stays set, m_IsEnable stays true.
void WorldObject::OnEnable() { m_IsEnable = gameObject()->activeSelf(); }

void WorldObject::OnDisable() { m_IsEnable = gameObject()->activeSelf(); }

void WorldObject::ForceEndCurrentState() {
    if (WorldObjectContext* context = m_Context.get())
        if (WorldObjectState* state = context->CurrentWorldObjectState()) state->OnEnd();
}

void WorldObject::ForceRestartContext() {
    if (WorldObjectContext* context = m_Context.get()) context->StartContext();
}

// Passes force as false, so a context that already has a current state switches to the given one
// now instead of keeping it for its start.
void WorldObject::SetInitialState(WorldObjectState* state) {
    if (WorldObjectContext* context = m_Context.get()) context->SetInitialState(state, false);
}

bool WorldObject::HasTag(const eWorldObjectTag& tag) const {
    return std::find(m_WorldObjectTags.begin(), m_WorldObjectTags.end(), tag.Value()) != m_WorldObjectTags.end();
}

// The service is called even when the tag was already there.
void WorldObject::AddTag(const eWorldObjectTag& tag) {
    if (!HasTag(tag)) m_WorldObjectTags.push_back(tag.Value());
    if (WorldObjectService* service = RegisteredWorldObjectService()) service->AddToTaggedWorldObjects(this);
}

std::vector<WorldObjectBehavior*> WorldObject::GetActiveBehaviours() const {
    if (WorldObjectContext* context = m_Context.get())
        if (WorldObjectState* state = context->CurrentWorldObjectState()) return state->ActiveBehaviours();
    return {};
}

void WorldObject::OnNewVisualLoaded(Engine::GameObject* asset) {
    if (WorldObjectContext* context = m_Context.get()) context->OnNewVisualLoaded(asset);
}

void WorldObject::OnVisualUnloading(Engine::GameObject* asset) {
    if (WorldObjectContext* context = m_Context.get()) context->OnVisualUnloading(asset);
}

bool WorldObject::IsPointContained(Engine::Vector3 position) const {
    const WorldObjectCullingGroup* group = m_CullingGroup.get();
    return group != nullptr && group->IsPointWithinGroup(position);
}

// Without a culling group the object counts as not visible, whichever question is asked.
bool WorldObject::IsVisibleOnScreen(bool allVisible) const {
    const WorldObjectCullingGroup* group = m_CullingGroup.get();
    if (group == nullptr) return false;
    return allVisible ? group->IsAllVisible() : group->IsAnyVisible();
}

// The comparison spares the node a SetActive call that would change nothing.
void WorldObject::SetObjectActive(bool active) {
    if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

}  // namespace KOVA::WorldObjects
