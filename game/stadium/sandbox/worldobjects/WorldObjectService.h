// The sandbox service that owns the scene's world objects: it registers and
// initialises them, updates and late-updates them every frame in
// registration order over a linked list with a cursor (an object removed
// during the walk is unlinked at once and the walk goes on with its
// successor; registrations during the walk wait for its end), indexes them
// by tag, and adds the world objects' character-like shadows to the
// characters' entries of the shader global "_CharacterPositions".
#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector4.h"
#include "game/stadium/sandbox/services/SerializedService.h"
#include "game/stadium/sandbox/worldobjects/eWorldObjectTag.h"

namespace KOVA::WorldObjects {

class WorldObject;

class WorldObjectService : public Services::SerializedService {
public:
    using ServiceEvent = Tamsel::Event<WorldObjectService*>;

    Services::eServiceInitializationPriority InitializationPriority() const override {
        return Services::eServiceInitializationPriority::WorldObject;
    }
    Services::eServiceUpdatePriority UpdatePriority() const override {
        return Services::eServiceUpdatePriority::WorldObject;
    }
    Services::eServiceCleanUpPriority CleanUpPriority() const override {
        return Services::eServiceCleanUpPriority::WorldObject;
    }

    void Initialize() override;
    void UpdateService(float deltaTime) override;
    void LateUpdateService(float deltaTime) override;
    void CleanUp() override;

    void RegisterWorldObject(WorldObject* worldObject);
    void UnregisterWorldObject(WorldObject* worldObject);

    WorldObject* GetWorldObjectWithTag(const eWorldObjectTag& tag) const;
    /// The index's own list (empty when nobody has the tag).
    const std::vector<WorldObject*>& GetWorldObjectsWithTag(const eWorldObjectTag& tag) const;
    /// Through the locator; null without a service.
    static WorldObject* GetFirstWorldObjectWithTag(const eWorldObjectTag& tag);

    void AddToTaggedWorldObjects(WorldObject* worldObject);
    void RemoveFromTaggedWorldObjects(WorldObject* worldObject);
    void AddWorldObjectWithTag(WorldObject* worldObject, const std::string& tag);
    void RemoveWorldObjectWithTag(WorldObject* worldObject, const std::string& tag);

    /// Joins or leaves the shadow list as the object's flag says.
    void UpdateCharacterLikeShadow(WorldObject* worldObject);
    const std::vector<WorldObject*>& CharacterLikeShadowWOs() const { return m_CharacterLikeShadowWOs; }

    bool ShowPickupObjects() const { return m_ShowPickupObjects; }
    void SetShowPickupObjects(bool isShowing);
    void AddOnStatusUpdated(ServiceEvent::Handler handler) { m_OnStatusUpdated.Add(std::move(handler)); }
    void RemoveOnStatusUpdated(const ServiceEvent::Handler& handler) { m_OnStatusUpdated.Remove(handler); }
    bool HasStatusListeners() const { return !m_OnStatusUpdated.Empty(); }

    const std::set<WorldObject*>& WorldObjects() const { return m_WorldObjects; }
    /// The update list, in order.
    std::vector<WorldObject*> UpdateOrder() const { return {_llWorldObjects.begin(), _llWorldObjects.end()}; }
    void AddCachedWorldObject(WorldObject* worldObject) { m_CachedWorldObjects.emplace_back(worldObject); }
    bool IsServiceInitialized() const { return m_HasInitialized; }

    static void DescribeFields(Engine::FieldTable<WorldObjectService>& fields);

protected:
    void OnDestroy() override;

private:
    bool Contains(WorldObject* worldObject) const { return m_WorldObjects.count(worldObject) != 0; }
    void ProcessDeferred();
    void MergeShadows();

    std::vector<Engine::Ref<WorldObject>> m_CachedWorldObjects;  // scene data
    std::set<WorldObject*> m_WorldObjects;
    std::vector<WorldObject*> m_RegistrationOrder;  // the set's objects, in registration order
    std::list<WorldObject*> _llWorldObjects;
    std::list<WorldObject*>::iterator _llThreadNode;
    bool m_HasCursor = false;
    std::map<std::string, std::vector<WorldObject*>, std::less<>> m_TaggedWorldObjects;
    bool m_HasInitialized = false;
    bool m_ShowPickupObjects = true;
    bool m_IsCleaningUp = false;
    bool m_IsUpdating = false;
    std::vector<WorldObject*> m_ToInitialize;
    std::vector<WorldObject*> m_ToRemove;
    std::vector<WorldObject*> m_CharacterLikeShadowWOs;
    std::vector<Engine::Vector4> m_ShadowScratch;  // reused by the shadow merge
    ServiceEvent m_OnStatusUpdated;
};

}  // namespace KOVA::WorldObjects
