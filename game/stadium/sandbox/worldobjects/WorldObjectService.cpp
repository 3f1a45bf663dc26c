/*
 * Keeps the registered world objects in step across a set for membership, a vector for order, a
 * linked list for the frame passes and a map for tags. Changes made while a pass runs are queued
 * and applied by ProcessDeferred once it ends, though a removed object leaves the linked list
 * immediately. The late pass also rewrites the shader's shadow array from the objects on the
 * shadow list. Cleaning up empties every container and ignores unregistration meanwhile.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Shader.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/ShaderConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

namespace {

// Gives tag look-ups an empty list to return by reference, one that outlives the call.
const std::vector<WorldObject*>& NoWorldObjects() {
    static const std::vector<WorldObject*> s_Empty;
    return s_Empty;
}

// Objects carrying no tag, or only the NONE value, stay out of the index, so a look-up for NONE
// does not return them through AddToTaggedWorldObjects.
bool IsIndexedTag(const std::string& tag) { return !tag.empty() && tag != eWorldObjectTag::NONE.Value(); }

}  // namespace

void WorldObjectService::DescribeFields(Engine::FieldTable<WorldObjectService>& fields) {
    fields.Field("m_CachedWorldObjects", &WorldObjectService::m_CachedWorldObjects);
}

void WorldObjectService::Initialize() {
    SerializedService::Initialize();
    for (const auto& cached : m_CachedWorldObjects) {
        WorldObject* worldObject = cached.get();
        // Skips references that are gone and objects listed twice or already registered, which
        // keeps the order vector free of duplicates.
        if (worldObject == nullptr || Contains(worldObject)) continue;
        m_WorldObjects.insert(worldObject);
        m_RegistrationOrder.push_back(worldObject);
        // Listed objects are indexed too, so that look-ups by tag find them
        // before they ever register themselves.
        AddToTaggedWorldObjects(worldObject);
    }
    // Assigning replaces the list, so objects registered before this point, which are in both
    // containers, do not appear twice.
    _llWorldObjects.assign(m_RegistrationOrder.begin(), m_RegistrationOrder.end());
    // Runs only after all listed objects are in the set and the tag index, so one object's
    // Initialize can find another by tag. An object that registers itself here is already in the
    // set and is turned away.
    for (WorldObject* worldObject : m_RegistrationOrder) worldObject->Initialize();
    m_HasInitialized = true;
}

void WorldObjectService::RegisterWorldObject(WorldObject* worldObject) {
    if (worldObject == nullptr) return;
    // The object waits in the queue and gets no update in the running pass. One registered during
    // UpdateService is initialised at its end and can take part in the late pass that follows.
    if (m_IsUpdating) {
        m_ToInitialize.push_back(worldObject);
        return;
    }
    if (!m_WorldObjects.insert(worldObject).second) return;
    m_RegistrationOrder.push_back(worldObject);
    // Before the service has initialised, the object is only recorded, and the loop in Initialize
    // starts it later. Tags are read after this call, so tags set during the object's own
    // initialisation are indexed too.
    if (m_HasInitialized) worldObject->Initialize();
    AddToTaggedWorldObjects(worldObject);
    _llWorldObjects.push_back(worldObject);
}

void WorldObjectService::UnregisterWorldObject(WorldObject* worldObject) {
    // While CleanUp walks the objects, their unregistration is ignored because all containers are
    // cleared afterwards.
    if (m_IsCleaningUp || worldObject == nullptr) return;
    const auto node = std::find(_llWorldObjects.begin(), _llWorldObjects.end(), worldObject);
    if (node != _llWorldObjects.end()) {
        // The cursor must step off the node before erase invalidates it. With A, B, C and the
        // cursor on B, removing B leaves it on C; removing C while on C leaves it at the end and
        // the pass stops.
        if (m_HasCursor && node == _llThreadNode) ++_llThreadNode;
        _llWorldObjects.erase(node);
    }
    // During a pass only the linked list changes. The object stays in the set, the tag index and
    // the shadow list until ProcessDeferred calls this method again.
    if (m_IsUpdating) {
        m_ToRemove.push_back(worldObject);
        return;
    }
    if (m_WorldObjects.erase(worldObject) != 0) std::erase(m_RegistrationOrder, worldObject);
    RemoveFromTaggedWorldObjects(worldObject);
    std::erase(m_CharacterLikeShadowWOs, worldObject);
}

void WorldObjectService::UpdateService(float deltaTime) {
    // Set before the base call, so registrations made from there are queued as well.
    m_IsUpdating = true;
    SerializedService::UpdateService(deltaTime);
    // Kept apart from m_IsUpdating because the cursor is a valid iterator only during the walk;
    // the base call above runs without one.
    m_HasCursor = true;
    for (_llThreadNode = _llWorldObjects.begin(); _llThreadNode != _llWorldObjects.end();) {
        const auto current = _llThreadNode;
        (*current)->UpdateWorldObject(deltaTime);
        // An object removed during its own update has moved the cursor on already.
        if (_llThreadNode == current) ++_llThreadNode;
    }
    m_HasCursor = false;
    // Must be cleared before ProcessDeferred, otherwise its calls would queue the objects again
    // onto the very lists being walked.
    m_IsUpdating = false;
    ProcessDeferred();
}

void WorldObjectService::LateUpdateService(float deltaTime) {
    m_IsUpdating = true;
    SerializedService::LateUpdateService(deltaTime);
    m_HasCursor = true;
    for (_llThreadNode = _llWorldObjects.begin(); _llThreadNode != _llWorldObjects.end();) {
        const auto current = _llThreadNode;
        (*current)->LateUpdateWorldObject(deltaTime);
        if (_llThreadNode == current) ++_llThreadNode;
    }
    m_HasCursor = false;
    // Runs after every late update, so the shadows use this frame's final positions, and before
    // the flag is cleared, so registration is still deferred.
    MergeShadows();
    m_IsUpdating = false;
    ProcessDeferred();
}

void WorldObjectService::ProcessDeferred() {
    // Additions come before removals, so an object in both queues is initialised and then ends up
    // unregistered.
    if (!m_ToInitialize.empty()) {
        // Registration may queue nothing now (no pass runs), so the list is walked as it stands.
        for (std::size_t i = 0; i < m_ToInitialize.size(); ++i) RegisterWorldObject(m_ToInitialize[i]);
        m_ToInitialize.clear();
    }
    if (!m_ToRemove.empty()) {
        for (std::size_t i = 0; i < m_ToRemove.size(); ++i) UnregisterWorldObject(m_ToRemove[i]);
        m_ToRemove.clear();
    }
}

void WorldObjectService::MergeShadows() {
    if (m_CharacterLikeShadowWOs.empty()) return;
    const std::string_view key = ShaderConstants::CommonKeys::BLOB_SHADOW_POSITIONS;
    m_ShadowScratch = Engine::Shader::GetGlobalVectorArray(key);
    const std::size_t count = m_CharacterLikeShadowWOs.size();
    // Makes room by dropping as many entries from the end as there are listed objects. With 10
    // entries and 3 objects the first 7 stay and up to 3 are appended; with only 2 entries none
    // stay.
    if (m_ShadowScratch.size() < count)
        m_ShadowScratch.clear();
    else
        m_ShadowScratch.resize(m_ShadowScratch.size() - count);
    for (WorldObject* worldObject : m_CharacterLikeShadowWOs) {
        // The flag is checked again because it may have changed without a call to
        // UpdateCharacterLikeShadow.
        if (!worldObject->CreateCharacterLikeShadow()) continue;
        const Engine::Transform* shadow = worldObject->ShadowTransform();
        const Engine::Vector3 position = shadow != nullptr ? shadow->position() : worldObject->transform()->position();
        m_ShadowScratch.emplace_back(position.x, position.y, position.z, worldObject->ShadowRadius());
    }
    // Brings the array to a fixed length, padding with zero entries or cutting off what exceeds
    // MAX_SHADOWS.
    m_ShadowScratch.resize(ShaderConstants::MAX_SHADOWS, Engine::Vector4(0, 0, 0, 0));
    Engine::Shader::SetGlobalVectorArray(key, m_ShadowScratch);
}

void WorldObjectService::UpdateCharacterLikeShadow(WorldObject* worldObject) {
    if (worldObject == nullptr) return;
    const bool listed = std::find(m_CharacterLikeShadowWOs.begin(), m_CharacterLikeShadowWOs.end(), worldObject) !=
                        m_CharacterLikeShadowWOs.end();
    if (worldObject->CreateCharacterLikeShadow() && !listed) m_CharacterLikeShadowWOs.push_back(worldObject);
    if (!worldObject->CreateCharacterLikeShadow() && listed) std::erase(m_CharacterLikeShadowWOs, worldObject);
}

WorldObject* WorldObjectService::GetWorldObjectWithTag(const eWorldObjectTag& tag) const {
    const auto& list = GetWorldObjectsWithTag(tag);
    // Covers both an unknown tag and a tag whose last object was removed, since the emptied list
    // stays in the map. Otherwise the object indexed first wins.
    return list.empty() ? nullptr : list.front();
}

const std::vector<WorldObject*>& WorldObjectService::GetWorldObjectsWithTag(const eWorldObjectTag& tag) const {
    const auto found = m_TaggedWorldObjects.find(tag.Value());
    return found == m_TaggedWorldObjects.end() ? NoWorldObjects() : found->second;
}

WorldObject* WorldObjectService::GetFirstWorldObjectWithTag(const eWorldObjectTag& tag) {
    const WorldObjectService* service = Services::Locator::Get<WorldObjectService>();
    return service != nullptr ? service->GetWorldObjectWithTag(tag) : nullptr;
}

void WorldObjectService::AddToTaggedWorldObjects(WorldObject* worldObject) {
    if (worldObject == nullptr) return;
    for (const std::string& tag : worldObject->WorldObjectTags())
        if (IsIndexedTag(tag)) AddWorldObjectWithTag(worldObject, tag);
}

// Goes by the tags the object has now, so a tag it has lost since it was indexed needs its own
// RemoveWorldObjectWithTag call.
void WorldObjectService::RemoveFromTaggedWorldObjects(WorldObject* worldObject) {
    if (worldObject == nullptr) return;
    for (const std::string& tag : worldObject->WorldObjectTags())
        if (IsIndexedTag(tag)) RemoveWorldObjectWithTag(worldObject, tag);
}

void WorldObjectService::AddWorldObjectWithTag(WorldObject* worldObject, const std::string& tag) {
    auto& list = m_TaggedWorldObjects[tag];
    if (std::find(list.begin(), list.end(), worldObject) == list.end()) list.push_back(worldObject);
}

void WorldObjectService::RemoveWorldObjectWithTag(WorldObject* worldObject, const std::string& tag) {
    const auto found = m_TaggedWorldObjects.find(tag);
    if (found != m_TaggedWorldObjects.end()) std::erase(found->second, worldObject);
}

// Listeners are told on every call, even when the value stays the same, and already read the new
// value.
void WorldObjectService::SetShowPickupObjects(bool isShowing) {
    m_ShowPickupObjects = isShowing;
    m_OnStatusUpdated.Invoke(this);
}

void WorldObjectService::CleanUp() {
    SerializedService::CleanUp();
    m_IsCleaningUp = true;
    // Walks a copy, so the loop does not depend on what an object's CleanUp does to the
    // registration order.
    const std::vector<WorldObject*> objects = m_RegistrationOrder;
    for (WorldObject* worldObject : objects)
        if (Engine::IsAlive(worldObject)) worldObject->CleanUp();
    m_WorldObjects.clear();
    m_RegistrationOrder.clear();
    _llWorldObjects.clear();
    m_CharacterLikeShadowWOs.clear();
    m_TaggedWorldObjects.clear();
    m_ToInitialize.clear();
    m_ToRemove.clear();
    m_OnStatusUpdated.Clear();
    m_IsCleaningUp = false;
    m_IsUpdating = false;
}

// Compares with the located service first, so destroying an instance that is not the located one
// leaves the other in place.
void WorldObjectService::OnDestroy() {
    // Objects that outlive the service must not reach it any more.
    if (Services::Locator::Get<WorldObjectService>() == this) Services::Locator::Remove<WorldObjectService>();
}

}  // namespace KOVA::WorldObjects
